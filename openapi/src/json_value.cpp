/*
 * Builds JsonValue instances: a non-finite double is stored as null, object members go in through
 * insert_or_assign, and insert requires the value to already hold a JsonMap, since std::get throws
 * bad_variant_access otherwise.
 */
#include "openapi/json_value.hpp"

#include <cmath>

namespace openapi {

JsonValue::JsonValue(double d) {
    if (std::isfinite(d))
        value_ = d;
    else
        value_ = nullptr;
}

JsonValue JsonValue::object(std::initializer_list<std::pair<std::string, JsonValue>> members) {
    JsonMap map;
    for (const auto& [key, value] : members) map.insert_or_assign(key, value);
    return JsonValue(std::move(map));
}

JsonValue JsonValue::array(std::initializer_list<JsonValue> elements) {
    return JsonValue(JsonArray(elements));
}

void JsonValue::insert(std::string key, JsonValue value) {
    std::get<JsonMap>(value_).insert_or_assign(std::move(key), std::move(value));
}

}  // namespace openapi
