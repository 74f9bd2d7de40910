#!/usr/bin/env bash
# Builds the generator and runs it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target generator -j"$(nproc)" >/dev/null
exec build/generator "$@"
