#!/usr/bin/env bash
# Nothing of the program's own may run before main: none of the given object
# files and archives may hold a static initialiser (a constructor entry in
# .init_array or .ctors). Prints the offending members and fails if any does,
# or if it cannot read one of the files.
# Usage: tests/no_static_initialisers.sh OBJDUMP FILE...
set -euo pipefail
objdump="$1"
shift
[ $# -gt 0 ] || { echo "no files to check" >&2; exit 2; }
# objdump fails without a word on an empty file; a missing one it names.
for file in "$@"; do
  [ -f "$file" ] && [ -r "$file" ] && [ -s "$file" ] ||
    { echo "cannot read $file: no readable, non-empty regular file" >&2; exit 1; }
done
found="$("$objdump" -h "$@" | awk '
  / file format / { member = $1 }
  $2 ~ /^\.(init_array|ctors)/ { print member " " $2 }
')"
if [ -n "$found" ]; then
  echo "static initialisers:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no static initialisers in $# files"
