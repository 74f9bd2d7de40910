// The two output forms of the document: indented JSON and block-style YAML.
// Both walk the model in the same member order and differ only in how each
// value is spelled.
#pragma once

#include <string>

#include "openapi/json_value.hpp"
#include "openapi/model.hpp"

namespace openapi {

// Appends the document's indented JSON text to `out`; no final line feed.
void write_json(const Document& document, std::string& out);
// Appends the document's YAML text to `out`, ending with one line feed.
void write_yaml(const Document& document, std::string& out);
// The document's YAML text, ending with one line feed.
std::string to_yaml(const Document& document);

// The same forms for a part of the document, written as the document would
// write it at the top level.
std::string to_json(const Schema& schema);
std::string to_json(const Operation& operation);
// A response, or the Reference that stands in its place.
std::string to_json(const OrReference<Response>& response);
std::string to_json(const JsonValue& value);
std::string to_yaml(const Schema& schema);
std::string to_yaml(const Operation& operation);
std::string to_yaml(const JsonValue& value);

// A double inside a JsonValue, in its shortest round-trip digits laid out as
// the JSON text writes it (1.0, 0.5, 1e+16, 1.5e-7) and as the YAML text
// writes it (the same, but 1e16 without the plus sign).
std::string json_double(double value);
std::string yaml_double(double value);

// A text as the YAML writer spells it, for a value whose key stands at
// `key_column` (a literal block is indented two columns deeper).
std::string yaml_scalar(std::string_view text, int key_column = 0);

}  // namespace openapi
