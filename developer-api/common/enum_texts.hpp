// The "enum" list of an enumeration's schema, for the enumerations that hold
// the texts of their variants in variant order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "openapi/json_value.hpp"

namespace developer_api {

// The variant texts as JSON strings, in variant order.
inline std::vector<openapi::JsonValue> enum_texts(std::span<const std::string_view> texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace developer_api
