// The game data objects as the document must write them, typed by hand from
// the tables that describe them, compactly (see support/json_text.hpp).
#pragma once

#include <string>
#include <string_view>

#include "support/standard_responses.hpp"

namespace game_data_test {

// The key-value object; its description text reappears as the first argument in
// key_value_response_json below, so the two must be edited together to stay equal.
inline constexpr std::string_view kKeyValueSchemaJson = R"json(
{"type": "object", "description": "A key-value pair from game data storage", "required": ["key", "value"],
 "properties": {"key": {"type": "string", "description": "The key in the data store"},
                "value": {"type": "string", "description": "The value stored at this key"}}}
)json";

// Same shape and required keys as the key-value object but with its own descriptions; no response
// helper below wraps it.
inline constexpr std::string_view kSetRequestSchemaJson = R"json(
{"type": "object", "description": "Request body for setting a game data value", "required": ["key", "value"],
 "properties": {"key": {"type": "string", "description": "The key to store"},
                "value": {"type": "string", "description": "The value to store"}}}
)json";

inline constexpr std::string_view kSuccessSchemaJson = R"json(
{"type": "object", "description": "Success response for game data write operations", "required": ["success"],
 "properties": {"success": {"type": "boolean", "description": "Whether the operation succeeded"}}}
)json";

// message is the only property left out of required, and its type array with "null" lets it be
// null as well as absent.
inline constexpr std::string_view kQuotaErrorSchemaJson = R"json(
{"type": "object", "description": "Error response when the storage quota has been exceeded",
 "required": ["error", "current_bytes", "limit_bytes"],
 "properties": {
  "current_bytes": {"type": "integer", "format": "int64", "description": "Current bytes used in this store"},
  "error": {"type": "string", "description": "Short error code"},
  "limit_bytes": {"type": "integer", "format": "int64", "description": "Maximum bytes allowed for this store"},
  "message": {"type": ["string", "null"], "description": "Optional human-readable message"}}}
)json";

// No required array, so each of get, set and delete may be absent, and each may also be null; set
// is a map of string keys to string values.
inline constexpr std::string_view kBatchRequestSchemaJson = R"json(
{"type": "object", "description": "Request body for a batch game data operation",
 "properties": {
  "delete": {"type": ["array", "null"], "items": {"type": "string"}, "description": "Keys to delete"},
  "get": {"type": ["array", "null"], "items": {"type": "string"}, "description": "Keys to retrieve"},
  "set": {"type": ["object", "null"], "description": "Key-value pairs to set",
          "additionalProperties": {"type": "string"}, "propertyNames": {"type": "string"}}}}
)json";

// The backticks in the descriptions are literal characters inside the raw string and belong to the
// expected text.
inline constexpr std::string_view kBatchResponseSchemaJson = R"json(
{"type": "object", "description": "Response body for a batch game data operation",
 "properties": {
  "data": {"type": ["object", "null"], "description": "Retrieved key-value pairs from `get` operations",
           "additionalProperties": {"type": "string"}, "propertyNames": {"type": "string"}},
  "deleted": {"type": ["array", "null"], "items": {"type": "string"}, "description": "Keys successfully deleted"},
  "not_found": {"type": ["array", "null"], "items": {"type": "string"},
                "description": "Keys that were not found during `get` or `delete` operations"}}}
)json";

using test_support::json_response;

// Pairs the description with the schema; inline lets every test file include this header without
// breaking the one-definition rule.
inline std::string key_value_response_json() {
    return json_response("A key-value pair from game data storage", kKeyValueSchemaJson);
}
inline std::string success_response_json() {
    return json_response("Success response for game data write operations", kSuccessSchemaJson);
}
// Its first argument repeats the quota error schema's description word for word.
inline std::string quota_error_response_json() {
    return json_response("Error response when the storage quota has been exceeded", kQuotaErrorSchemaJson);
}
inline std::string batch_response_json() {
    return json_response("Response body for a batch game data operation", kBatchResponseSchemaJson);
}

}  // namespace game_data_test
