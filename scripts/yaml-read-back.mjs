// Reads the generated JSON and YAML texts with independent parsers (the
// runtime's JSON parser and js-yaml's YAML 1.2 core schema) and fails unless
// both give the same value, member order included.
import { readFileSync } from "node:fs";
import yaml from "js-yaml";

const [jsonPath, yamlPath] = process.argv.slice(2);
const fromJson = JSON.parse(readFileSync(jsonPath, "utf8"));
const fromYaml = yaml.load(readFileSync(yamlPath, "utf8"), { schema: yaml.CORE_SCHEMA });

function firstDifference(a, b, path) {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return `${path}: ${JSON.stringify(a)} / ${JSON.stringify(b)}`;
  if (a !== null && typeof a === "object") {
    const ka = Object.keys(a), kb = Object.keys(b);
    if (ka.join("\n") !== kb.join("\n")) return `${path}: keys ${JSON.stringify(ka)} / ${JSON.stringify(kb)}`;
    for (const k of ka) {
      const d = firstDifference(a[k], b[k], `${path}/${k}`);
      if (d) return d;
    }
    return "";
  }
  return Object.is(a, b) ? "" : `${path}: ${JSON.stringify(a)} / ${JSON.stringify(b)}`;
}

// Deep equality alone would accept members in another order; the walk compares
// the key lists too.
const difference = firstDifference(fromJson, fromYaml, "");
if (difference) {
  console.error(`The YAML text reads back differently from the JSON text at ${difference}`);
  process.exit(1);
}
console.log("YAML reads back as the JSON text");
