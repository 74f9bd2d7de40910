#!/usr/bin/env bash
# Checks the generated document with independent OpenAPI tools (installed by
# `npm ci` from package-lock.json): Redocly's linter with the rules of
# redocly.yaml on the JSON and the YAML form, then openapi-typescript (with
# scripts/openapi-typescript.redocly.yaml), whose TypeScript types must compile
# with `tsc --strict`. Before them, the YAML text must read back with js-yaml
# as the same value as the JSON text. Any finding fails the run.
# The documents are written to build/openapi-checks/, made afresh on each run:
# the lint findings accepted in .redocly.lint-ignore.yaml are recorded against
# those two paths.
# Usage: scripts/openapi-checks.sh [path of the built generator]
set -euo pipefail
cd "$(dirname "$0")/.."
generator="${1:-build/generator}"
bin=node_modules/.bin
for tool in redocly openapi-typescript tsc; do
  [ -x "$bin/$tool" ] || { echo "$bin/$tool is missing: run npm ci first" >&2; exit 1; }
done
export REDOCLY_TELEMETRY=off REDOCLY_SUPPRESS_UPDATE_NOTICE=true

work=build/openapi-checks
rm -rf "$work"
mkdir -p "$work"
"$generator" json "$work/openapi.json" >/dev/null
"$generator" yaml "$work/openapi.yaml" >/dev/null

node scripts/yaml-read-back.mjs "$work/openapi.json" "$work/openapi.yaml"
"$bin/redocly" lint --config redocly.yaml "$work/openapi.json" "$work/openapi.yaml"
"$bin/openapi-typescript" "$work/openapi.json" --redocly scripts/openapi-typescript.redocly.yaml \
  --output "$work/openapi.d.ts"
"$bin/tsc" --noEmit --strict "$work/openapi.d.ts"
echo "OpenAPI checks passed"
