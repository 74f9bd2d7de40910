// JsonValue: the value of an example, a default or an enumeration entry.
//
// Objects keep their keys in ascending byte-wise order and an equal key
// replaces the value. Non-negative integers are held unsigned, negative ones
// signed; a single-precision number is widened to double when it is stored,
// and a double that is not finite is stored as null.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace openapi {

class JsonValue;

using JsonArray = std::vector<JsonValue>;
// std::less<std::string> compares through char_traits<char>, which orders
// characters as unsigned bytes: exactly the byte-wise order of UTF-8 keys.
using JsonMap = std::map<std::string, JsonValue>;

class JsonValue {
public:
    using Storage = std::variant<std::nullptr_t, bool, std::uint64_t, std::int64_t, double,
                                 std::string, JsonArray, JsonMap>;

    JsonValue() : value_(nullptr) {}
    JsonValue(std::nullptr_t) : value_(nullptr) {}
    JsonValue(bool b) : value_(b) {}
    // Every integer type: non-negative values are held unsigned, negative signed.
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    JsonValue(I i) {
        if constexpr (std::is_signed_v<I>) {
            if (i < 0) {
                value_ = static_cast<std::int64_t>(i);
                return;
            }
        }
        value_ = static_cast<std::uint64_t>(i);
    }
    JsonValue(double d);
    // Widened to double: 0.7f is stored as 0.699999988079071.
    JsonValue(float f) : JsonValue(static_cast<double>(f)) {}
    JsonValue(const char* s) : value_(std::string(s)) {}
    JsonValue(std::string s) : value_(std::move(s)) {}
    JsonValue(std::string_view s) : value_(std::string(s)) {}
    JsonValue(JsonArray a) : value_(std::move(a)) {}
    JsonValue(JsonMap m) : value_(std::move(m)) {}

    // Builds an object from (key, value) pairs; a repeated key keeps the last value.
    static JsonValue object(std::initializer_list<std::pair<std::string, JsonValue>> members = {});
    static JsonValue array(std::initializer_list<JsonValue> elements = {});

    const Storage& storage() const { return value_; }

    // Inserts into an object value, an equal key replacing the value.
    void insert(std::string key, JsonValue value);

    friend bool operator==(const JsonValue&, const JsonValue&) = default;

private:
    Storage value_;
};

}  // namespace openapi
