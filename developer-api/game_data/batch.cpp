#include "game_data/batch.hpp"

#include <string>

namespace developer_api {

using namespace openapi;

namespace {

constexpr std::string_view kBatchResponseDescription = "Response body for a batch game data operation";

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
        .description(std::string(kBatchResponseDescription));
}

NamedResponse GameDataBatchResponse::response() {
    return {std::string(schema_name),
            openapi::response(std::string(kBatchResponseDescription), "application/json", media(schema()))};
}

}  // namespace developer_api
