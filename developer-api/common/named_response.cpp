/*
 * Builds a named JSON response described by the object schema it carries inline.
 */
#include "common/named_response.hpp"

#include <string>
#include <utility>

namespace developer_api {

using namespace openapi;

NamedResponse inline_named_response(std::string_view name, Schema schema, std::optional<JsonValue> example) {
    // The description is read before the next line moves the schema away; as<ObjectSchema> expects
    // an object schema.
    std::string description = schema.as<ObjectSchema>().description.value_or("");
    MediaType content = example ? media(std::move(schema), std::move(*example)) : media(std::move(schema));
    return {std::string(name), openapi::response(std::move(description), "application/json", std::move(content))};
}

}  // namespace developer_api
