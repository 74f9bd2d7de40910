#!/usr/bin/env bash
# A run reads no environment variable and no locale: no unit of the project
# may refer to getenv, secure_getenv or the locale functions, and the
# executable may hold no locale lookup of the Unicode library (which the
# upper-casing avoids by naming its language itself). Prints what it finds
# and fails if it finds anything.
# Usage: tests/no_environment_reads.sh NM EXECUTABLE FILE...
set -euo pipefail
nm="$1"
executable="$2"
shift 2
[ $# -gt 0 ] || { echo "no files to check" >&2; exit 2; }

found="$(
  "$nm" -A -u "$@" 2>/dev/null |
    grep -E ' U (getenv|secure_getenv|__secure_getenv|setlocale|newlocale|uselocale|uc_locale_language)$' || true
  "$nm" -A "$executable" 2>/dev/null | grep -E ' uc_locale_language$' || true
)"
if [ -n "$found" ]; then
  echo "environment or locale reads:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no environment or locale reads in $# files and $(basename "$executable")"
