// Expected JSON texts of the account, catalogue, log and profile schemas that
// stand in more than one place (as a component and inline in a named
// response): hand-written expected JSON in the compact form of
// test_support::compact.
#pragma once

namespace account_test {

inline constexpr const char* kJoulesSchemaJson = R"json(
{"type": "object", "description": "Joules response", "required": ["joules", "patron_tier", "user_id"],
 "properties": {
  "joules": {"type": "integer", "format": "int64", "description": "User's joule balance"},
  "patron_tier": {"type": "string",
    "description": "User's patron tier (\"Bronze\", \"Silver\", \"Gold\", \"Platinum\") or empty string if not a patron"},
  "user_id": {"type": "string", "description": "The authenticated user's unique identifier"}}}
)json";

inline constexpr const char* kWebApiTokenSchemaJson = R"json(
{"type": "object", "required": ["qvKey"],
 "properties": {"qvKey": {"type": "string", "description": "The token to use for the web API"}}}
)json";

inline constexpr const char* kCatalogModelsSchemaJson = R"json(
{"type": "object", "description": "The Quorvex model catalogue.", "required": ["object", "data"],
 "properties": {
  "data": {"type": "array", "items": {"$ref": "#/components/schemas/CatalogModel"},
           "description": "The models, by kind in the order of the `kind` values"},
  "object": {"type": "string", "description": "Always `list`", "example": "list"}}}
)json";

}  // namespace account_test
