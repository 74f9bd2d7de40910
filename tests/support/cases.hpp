// Table rows for schema and operation tests: the builder under test, its
// collector, the exact JSON expected and the names of the pairs that the
// collector appends; and the checks of operations and schemas in the
// assembled document.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interfaces.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/json_text.hpp"

namespace test_support {

struct SchemaCase {
    std::string_view name;         // the component name the table gives
    std::string_view schema_name;  // the type's own component name
    openapi::Schema (*build)();
    void (*collect)(developer_api::NamedSchemaList&);
    std::string expected_json;  // held, so that a row may carry a text built at run time
    std::vector<std::string> collected;
};

template <developer_api::SchemaProvider T>
SchemaCase schema_case(std::string_view name, std::string_view expected_json,
                       std::vector<std::string> collected = {}) {
    return {name, T::schema_name, &T::schema, &T::collect_schemas, std::string(expected_json), std::move(collected)};
}

// Each row's schema under the row's name, for the collector checks.
inline std::map<std::string, openapi::Schema> schemas_by_name(const std::vector<SchemaCase>& cases) {
    std::map<std::string, openapi::Schema> schemas;
    for (const SchemaCase& c : cases) schemas.emplace(std::string(c.name), c.build());
    return schemas;
}

struct OperationCase {
    std::string_view name;
    std::string_view path;
    openapi::Method method;
    openapi::Operation (*build)();
    openapi::Operation (*tagged)();
    void (*register_in)(openapi::Paths&);
    void (*collect)(developer_api::NamedSchemaList&);
    std::string expected_json;
    std::vector<std::string> collected;
};

// The operation's own collector, or one that collects nothing for an operation
// that has none.
template <developer_api::OperationSpec X>
constexpr void (*collector_of())(developer_api::NamedSchemaList&) {
    if constexpr (requires(developer_api::NamedSchemaList& list) { X::collect_schemas(list); })
        return &X::collect_schemas;
    else
        return &developer_api::collect_no_schemas;
}

template <developer_api::OperationSpec X>
OperationCase operation_case(std::string_view name, std::string_view path, openapi::Method method,
                             std::string_view expected_json, std::vector<std::string> collected = {}) {
    return {name,
            path,
            method,
            &X::operation,
            &developer_api::tagged_operation<X>,
            &developer_api::register_path<X>,
            collector_of<X>(),
            std::string(expected_json),
            std::move(collected)};
}

inline std::vector<std::string> names_of(const developer_api::NamedSchemaList& list) {
    std::vector<std::string> names;
    for (const developer_api::NamedSchema& pair : list) names.push_back(pair.name);
    return names;
}

// What a collector leaves in a list that already holds one pair, "Earlier".
inline developer_api::NamedSchemaList collect_after_earlier(void (*collect)(developer_api::NamedSchemaList&)) {
    developer_api::NamedSchemaList list{{"Earlier", [] { return openapi::Schema(openapi::string()); }}};
    collect(list);
    return list;
}

// The names that a collector leaves after one pair already in the list.
inline std::vector<std::string> after_earlier(const std::vector<std::string>& collected) {
    std::vector<std::string> names{"Earlier"};
    names.insert(names.end(), collected.begin(), collected.end());
    return names;
}

// A collector and the names of the pairs it appends to an empty list, in order.
struct CollectorCase {
    std::string_view owner;
    void (*collect)(developer_api::NamedSchemaList&);
    std::vector<std::string> expected_names;
};

// Each collector appends exactly its names, and every pair carries the schema
// that its type builds at any other time (as `schema_by_name` holds it).
inline void expect_collectors_give(const std::vector<CollectorCase>& cases,
                                   const std::map<std::string, openapi::Schema>& schema_by_name) {
    for (const CollectorCase& c : cases) {
        SCOPED_TRACE(std::string(c.owner));
        developer_api::NamedSchemaList list;
        c.collect(list);
        EXPECT_EQ(names_of(list), c.expected_names);
        for (const developer_api::NamedSchema& pair : list) {
            SCOPED_TRACE(pair.name);
            ASSERT_TRUE(schema_by_name.contains(pair.name));
            EXPECT_EQ(pair.schema(), schema_by_name.at(pair.name));
        }
    }
}

// Each schema of the table is written exactly as expected, under its own
// name, and equally on every call.
inline void expect_schemas_written_exactly(const std::vector<SchemaCase>& cases) {
    for (const SchemaCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(c.schema_name, c.name);
        EXPECT_EQ(compact(openapi::to_json(c.build())), compact(c.expected_json));
        EXPECT_EQ(c.build(), c.build());
    }
}

// Each collector appends its pairs after what the list holds, each pair with
// the schema that its type builds at any other time.
inline void expect_schema_collectors_append(const std::vector<SchemaCase>& cases) {
    for (const SchemaCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const developer_api::NamedSchemaList list = collect_after_earlier(c.collect);
        EXPECT_EQ(names_of(list), after_earlier(c.collected));
        for (std::size_t i = 1; i < list.size(); ++i) {
            for (const SchemaCase& other : cases) {
                if (other.name == list[i].name) {
                    EXPECT_EQ(list[i].schema(), other.build()) << list[i].name;
                }
            }
        }
    }
}

// Each tagged operation is written exactly as expected; its builder leaves the
// tag list absent and builds equal values on every call.
inline void expect_operations_written_exactly(const std::vector<OperationCase>& cases) {
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(compact(openapi::to_json(c.tagged())), compact(c.expected_json));
        EXPECT_FALSE(c.build().tags.has_value());
        EXPECT_EQ(c.build(), c.build());
    }
}

// Each operation stands alone in the slot of its method under its own path.
inline void expect_operations_registered_alone(const std::vector<OperationCase>& cases) {
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        openapi::Paths paths;
        c.register_in(paths);
        ASSERT_EQ(paths.items.size(), 1u);
        ASSERT_TRUE(paths.items.contains(std::string(c.path)));
        openapi::PathItem expected;
        expected.slot(c.method) = c.tagged();
        EXPECT_EQ(paths.items.at(std::string(c.path)), expected);
    }
}

// Each operation's collector appends its pairs, in order, after what the list holds.
inline void expect_operation_collectors_append(const std::vector<OperationCase>& cases) {
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const developer_api::NamedSchemaList list = collect_after_earlier(c.collect);
        EXPECT_EQ(names_of(list), after_earlier(c.collected));
    }
}

// The operation stands alone in the slot of its method under its own path in
// the assembled document: no other operation shares its path item.
template <developer_api::OperationSpec X>
void expect_alone_under_its_path(const openapi::Document& document) {
    SCOPED_TRACE(std::string(X::path));
    const auto found = document.paths.items.find(std::string(X::path));
    ASSERT_NE(found, document.paths.items.end());
    openapi::PathItem expected;
    expected.slot(X::method) = developer_api::tagged_operation<X>();
    EXPECT_EQ(found->second, expected);
}

// Each type's schema stands among the document's component schemas under the
// type's own name.
template <developer_api::SchemaProvider... Ts>
void expect_components_registered(const openapi::Document& document) {
    ASSERT_TRUE(document.components.has_value());
    const auto& schemas = document.components->schemas;
    (
        [&] {
            SCOPED_TRACE(std::string(Ts::schema_name));
            const auto found = schemas.find(std::string(Ts::schema_name));
            ASSERT_NE(found, schemas.end());
            EXPECT_EQ(found->second, Ts::schema());
        }(),
        ...);
}

}  // namespace test_support
