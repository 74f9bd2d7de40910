// The interfaces through which every piece of the API description is built,
// and the two rules by which types and operations collect the named schemas
// they refer to.
//
// A named schema type T provides
//     static constexpr std::string_view schema_name;   // its component name
//     static openapi::Schema schema();
//     static void collect_schemas(NamedSchemaList&);
// (the component name is not a function called `name`, because several typed
// values, Function among them, carry a field of that name).
// A named response T provides `static NamedResponse response()`, a response
// set X `static openapi::Responses responses()`, and a typed example value a
// member `openapi::JsonValue to_json_value() const`.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "openapi/builders.hpp"
#include "openapi/model.hpp"

namespace developer_api {

// A component name and the builder of its schema. The schema is built only
// where it is needed: a name already in the components holds an equal schema,
// since every schema is built from constants.
struct NamedSchema {
    std::string name;
    openapi::Schema (*build)();

    openapi::Schema schema() const { return build(); }
};

// Collectors only append; the same name may stand several times.
using NamedSchemaList = std::vector<NamedSchema>;

struct NamedResponse {
    std::string name;
    openapi::Response response;
};

template <class T>
concept SchemaProvider = requires(NamedSchemaList& list) {
    { T::schema_name } -> std::convertible_to<std::string_view>;
    { T::schema() } -> std::same_as<openapi::Schema>;
    T::collect_schemas(list);
};

template <class T>
concept ResponseType = requires {
    { T::response() } -> std::same_as<NamedResponse>;
};

template <class T>
concept ResponseSet = requires {
    { T::responses() } -> std::same_as<openapi::Responses>;
};

template <class T>
concept JsonExample = requires(const T& value) {
    { value.to_json_value() } -> std::same_as<openapi::JsonValue>;
};

// The collector of a type that refers to no named type: appends nothing.
inline void collect_no_schemas(NamedSchemaList&) {}

template <SchemaProvider T>
void append_schema(NamedSchemaList& list) {
    list.push_back({std::string(T::schema_name), &T::schema});
}

// The collector of a schema type that refers to the types Ts, in the order in
// which its schema writes the references: first the pair of every type, then
// the collector of every type, depth first.
template <SchemaProvider... Ts>
void collect_referenced(NamedSchemaList& list) {
    (append_schema<Ts>(list), ...);
    (Ts::collect_schemas(list), ...);
}

// The collector of an operation that refers to the types Ts itself (request
// body first, then the bodies of its own responses): each type's pair and at
// once that type's collector, before the next type.
template <SchemaProvider... Ts>
void collect_operation_schemas(NamedSchemaList& list) {
    ((append_schema<Ts>(list), Ts::collect_schemas(list)), ...);
}

}  // namespace developer_api
