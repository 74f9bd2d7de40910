#!/usr/bin/env bash
# Times whole runs of the generator beside `cat` of the same output bytes, and
# reports the generator's peak resident size. Run by hand after a Release
# build; it needs hyperfine (Debian package hyperfine).
# Usage: bench/process-vs-cat.sh [path of the built generator]
set -euo pipefail
cd "$(dirname "$0")/.."
generator="$(realpath "${1:-build/generator}")"
command -v hyperfine >/dev/null || { echo "hyperfine is missing (apt-get install hyperfine)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$generator" >"$work/out.json"
"$generator" yaml >"$work/out.yaml"

hyperfine -N --warmup 20 --runs 300 \
  -n "cat JSON" "cat $work/out.json" \
  -n "generator (JSON)" "$generator" \
  -n "cat YAML" "cat $work/out.yaml" \
  -n "generator yaml" "$generator yaml"

for form in json yaml; do
  peak="$( { /usr/bin/time -f '%M' "$generator" "$form" >/dev/null; } 2>&1 )"
  echo "peak resident size, $form: $peak KiB"
done
