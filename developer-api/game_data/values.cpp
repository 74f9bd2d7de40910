/*
 * Builds the three single-key game data schemas. The pair and the success answer also become named
 * responses with their object inline, while the set request body is a schema only.
 */
#include "game_data/values.hpp"

#include "common/named_response.hpp"

namespace developer_api {

using namespace openapi;

Schema GameDataKeyValue::schema() {
    return object()
        .required_property("key", string().description("The key in the data store"))
        .required_property("value", string().description("The value stored at this key"))
        .description("A key-value pair from game data storage");
}

NamedResponse GameDataKeyValue::response() { return inline_named_response(schema_name, schema()); }

// It has the same two required string members as GameDataKeyValue, but it is a separate component
// with its own descriptions.
Schema GameDataSetRequest::schema() {
    return object()
        .required_property("key", string().description("The key to store"))
        .required_property("value", string().description("The value to store"))
        .description("Request body for setting a game data value");
}

// The required boolean "success" is the only member.
Schema GameDataSuccess::schema() {
    return object()
        .required_property("success", boolean().description("Whether the operation succeeded"))
        .description("Success response for game data write operations");
}

NamedResponse GameDataSuccess::response() { return inline_named_response(schema_name, schema()); }

}  // namespace developer_api
