#include "game_data/values.hpp"

#include <string>

namespace developer_api {

using namespace openapi;

namespace {

// Each named response is described with the text of its object.
constexpr std::string_view kKeyValueDescription = "A key-value pair from game data storage";
constexpr std::string_view kSuccessDescription = "Success response for game data write operations";

}  // namespace

Schema GameDataKeyValue::schema() {
    return object()
        .required_property("key", string().description("The key in the data store"))
        .required_property("value", string().description("The value stored at this key"))
        .description(std::string(kKeyValueDescription));
}

NamedResponse GameDataKeyValue::response() {
    return {std::string(schema_name),
            openapi::response(std::string(kKeyValueDescription), "application/json", media(schema()))};
}

Schema GameDataSetRequest::schema() {
    return object()
        .required_property("key", string().description("The key to store"))
        .required_property("value", string().description("The value to store"))
        .description("Request body for setting a game data value");
}

Schema GameDataSuccess::schema() {
    return object()
        .required_property("success", boolean().description("Whether the operation succeeded"))
        .description(std::string(kSuccessDescription));
}

NamedResponse GameDataSuccess::response() {
    return {std::string(schema_name),
            openapi::response(std::string(kSuccessDescription), "application/json", media(schema()))};
}

}  // namespace developer_api
