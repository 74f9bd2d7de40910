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

# The comparison itself must reject members in another order.
printf '{"a":1,"b":2}' >"$work/order.json"
printf 'b: 2\na: 1\n' >"$work/order.yaml"
if node scripts/yaml-read-back.mjs "$work/order.json" "$work/order.yaml" 2>/dev/null; then
  echo "yaml-read-back.mjs accepted members in another order" >&2
  exit 1
fi
node scripts/yaml-read-back.mjs "$work/openapi.json" "$work/openapi.yaml"
"$bin/redocly" lint --config redocly.yaml "$work/openapi.json" "$work/openapi.yaml"
"$bin/openapi-typescript" "$work/openapi.json" --redocly scripts/openapi-typescript.redocly.yaml \
  --output "$work/openapi.d.ts"
"$bin/tsc" --noEmit --strict "$work/openapi.d.ts"
echo "OpenAPI checks passed"
