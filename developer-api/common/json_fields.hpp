// Helpers of the conversions of typed values into JSON values: one overload per
// kind of field value, and the two rules for optional fields: left out when
// absent, or written as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api::json_fields {

inline openapi::JsonValue field_value(const std::string& text) { return openapi::JsonValue(text); }
inline openapi::JsonValue field_value(bool flag) { return openapi::JsonValue(flag); }
inline openapi::JsonValue field_value(std::int32_t number) { return openapi::JsonValue(number); }
inline openapi::JsonValue field_value(std::int64_t number) { return openapi::JsonValue(number); }
// Widened to double; a NaN or an infinity becomes null.
inline openapi::JsonValue field_value(float number) { return openapi::JsonValue(number); }
inline openapi::JsonValue field_value(const openapi::JsonValue& value) { return value; }

template <JsonExample T>
openapi::JsonValue field_value(const T& record) {
    return record.to_json_value();
}

template <class T>
openapi::JsonValue field_value(const std::vector<T>& list) {
    openapi::JsonArray elements;
    elements.reserve(list.size());
    for (const T& element : list) elements.push_back(field_value(element));
    return openapi::JsonValue(std::move(elements));
}

// Stores the field under its key when it is present; an absent field leaves
// the key out.
template <class T>
void insert_present(openapi::JsonValue& object, std::string key, const std::optional<T>& field) {
    if (field) object.insert(std::move(key), field_value(*field));
}

// Stores the field under its key, or null when it is absent.
template <class T>
void insert_or_null(openapi::JsonValue& object, std::string key, const std::optional<T>& field) {
    object.insert(std::move(key), field ? field_value(*field) : openapi::JsonValue(nullptr));
}

}  // namespace developer_api::json_fields
