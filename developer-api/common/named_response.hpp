// The named responses whose text is their object's own: a response that
// carries the schema inline and is described as the schema is.
#pragma once

#include <optional>
#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The response `name`: described with the object schema's own description,
// with the schema inline under "application/json" and the example, if one is
// given, on the media type. An object without a description gives an empty
// one.
NamedResponse inline_named_response(std::string_view name, openapi::Schema schema,
                                    std::optional<openapi::JsonValue> example = std::nullopt);

}  // namespace developer_api
