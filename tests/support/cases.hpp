// Table rows for schema and operation tests: the builder under test, its
// collector, the exact JSON expected and the names of the pairs that the
// collector appends.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interfaces.hpp"
#include "registration.hpp"

namespace test_support {

struct SchemaCase {
    std::string_view name;         // the component name the table gives
    std::string_view schema_name;  // the type's own component name
    openapi::Schema (*build)();
    void (*collect)(developer_api::NamedSchemaList&);
    std::string_view expected_json;
    std::vector<std::string> collected;
};

template <developer_api::SchemaProvider T>
SchemaCase schema_case(std::string_view name, std::string_view expected_json, std::vector<std::string> collected) {
    return {name, T::schema_name, &T::schema, &T::collect_schemas, expected_json, std::move(collected)};
}

struct OperationCase {
    std::string_view name;
    std::string_view path;
    openapi::Method method;
    openapi::Operation (*build)();
    openapi::Operation (*tagged)();
    void (*register_in)(openapi::Paths&);
    void (*collect)(developer_api::NamedSchemaList&);
    std::string_view expected_json;
    std::vector<std::string> collected;
};

template <developer_api::OperationSpec X>
OperationCase operation_case(std::string_view name, std::string_view path, openapi::Method method,
                             std::string_view expected_json, std::vector<std::string> collected) {
    return {name,
            path,
            method,
            &X::operation,
            &developer_api::tagged_operation<X>,
            &developer_api::register_path<X>,
            &X::collect_schemas,
            expected_json,
            std::move(collected)};
}

inline std::vector<std::string> names_of(const developer_api::NamedSchemaList& list) {
    std::vector<std::string> names;
    for (const developer_api::NamedSchema& pair : list) names.push_back(pair.name);
    return names;
}

// The names that a collector leaves after one pair already in the list.
inline std::vector<std::string> after_earlier(const std::vector<std::string>& collected) {
    std::vector<std::string> names{"Earlier"};
    names.insert(names.end(), collected.begin(), collected.end());
    return names;
}

}  // namespace test_support
