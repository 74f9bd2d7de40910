#!/usr/bin/env bash
# Builds the generator and runs it with the given arguments.
# The generator runs in the caller's folder, so that a relative output path
# means what it says.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build" --target generator -j"$(nproc)" >/dev/null
exec "$root/build/generator" "$@"
