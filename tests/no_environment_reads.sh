#!/usr/bin/env bash
# A run reads no environment variable and no locale: no unit of the project
# may refer to getenv, secure_getenv or the locale functions, and the
# executable may hold no locale lookup of the Unicode library (which the
# upper-casing avoids by naming its language itself). Prints what it finds
# and fails if it finds anything, or if it cannot read one of the files.
# Usage: tests/no_environment_reads.sh NM EXECUTABLE FILE...
set -euo pipefail
shopt -s inherit_errexit
nm="$1"
executable="$2"
shift 2
[ $# -gt 0 ] || { echo "no files to check" >&2; exit 2; }

# nm fails without a word on an empty file; a missing one it names.
for file in "$executable" "$@"; do
  [ -f "$file" ] && [ -r "$file" ] && [ -s "$file" ] ||
    { echo "cannot read $file: no readable, non-empty regular file" >&2; exit 1; }
done

notes="$(mktemp)"
trap 'rm -f "$notes"' EXIT
# Prints the symbols that nm lists with the given options and files, and
# fails, showing nm's notes, if nm cannot read one of them. nm's note on a
# unit without any symbols (on standard error, with success) is no failure.
symbols() {
  if ! "$nm" "$@" 2>"$notes"; then
    echo "$(basename "$nm") cannot read one of the files:" >&2
    cat "$notes" >&2
    return 1
  fi
}
undefined="$(symbols -A -u "$@")"
defined="$(symbols -A "$executable")"
# A stripped executable lists no symbols at all, so nothing could be found in it.
[ -n "$defined" ] || { echo "no symbols in $executable (stripped?)" >&2; exit 1; }

# The lines matching the pattern; none is no failure.
matching() { grep -E "$1" || [ $? -eq 1 ]; }
found="$(
  matching ' U (getenv|secure_getenv|__secure_getenv|setlocale|newlocale|uselocale|uc_locale_language)$' <<<"$undefined"
  matching ' uc_locale_language$' <<<"$defined"
)"
if [ -n "$found" ]; then
  echo "environment or locale reads:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no environment or locale reads in $# files and $(basename "$executable")"
