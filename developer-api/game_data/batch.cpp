#include "game_data/batch.hpp"

#include "common/named_response.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// An optional list of keys: ["array", "null"] of strings.
ArrayBuilder key_list() { return array(string()).nullable(); }

// An optional map from key to value: ["object", "null"] with string values
// under string names.
ObjectBuilder string_map() { return object().nullable().additional_properties(string()).property_names(string()); }

}  // namespace

Schema GameDataBatchRequest::schema() {
    return object()
        .property("get", key_list().description("Keys to retrieve"))
        .property("set", string_map().description("Key-value pairs to set"))
        .property("delete", key_list().description("Keys to delete"))
        .description("Request body for a batch game data operation");
}

Schema GameDataBatchResponse::schema() {
    return object()
        .property("data", string_map().description("Retrieved key-value pairs from `get` operations"))
        .property("deleted", key_list().description("Keys successfully deleted"))
        .property("not_found",
                  key_list().description("Keys that were not found during `get` or `delete` operations"))
        .description("Response body for a batch game data operation");
}

NamedResponse GameDataBatchResponse::response() { return inline_named_response(schema_name, schema()); }

}  // namespace developer_api
