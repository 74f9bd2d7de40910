// The two collection rules: a type appends the pairs of all the types it
// refers to before it runs their collectors; an operation appends each type's
// pair and runs that type's collector at once, before the next type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"

namespace {

using developer_api::collect_no_schemas;
using developer_api::collect_operation_schemas;
using developer_api::collect_referenced;
using developer_api::NamedSchemaList;
using namespace openapi;
using test_support::names_of;

// Leaf refers to nothing; Branch refers to Leaf; Fork refers to Leaf, then Branch.
struct Leaf {
    static constexpr std::string_view schema_name = "Leaf";
    static Schema schema() { return object().required_property("value", string()); }
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};
struct Branch {
    static constexpr std::string_view schema_name = "Branch";
    static Schema schema() { return object().required_property("leaf", ref("Leaf")); }
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Leaf>(list); }
};
struct Fork {
    static constexpr std::string_view schema_name = "Fork";
    static Schema schema() { return object().property("a", ref("Leaf")).property("b", ref("Branch")); }
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Leaf, Branch>(list); }
};
static_assert(developer_api::SchemaProvider<Leaf> && developer_api::SchemaProvider<Fork>);

Schema schema_named(const std::string& name) {
    if (name == "Leaf") return Leaf::schema();
    if (name == "Branch") return Branch::schema();
    return Fork::schema();
}

using Names = std::vector<std::string>;

TEST(Collection, TypeRuleAppendsAllOwnPairsFirst) {
    NamedSchemaList list;
    collect_referenced<Branch, Fork>(list);
    // Branch, Fork; then Branch's Leaf; then Fork's Leaf, Branch and Branch's Leaf.
    EXPECT_EQ(names_of(list), (Names{"Branch", "Fork", "Leaf", "Leaf", "Branch", "Leaf"}));
    for (const auto& pair : list) EXPECT_TRUE(pair.schema() == schema_named(pair.name)) << pair.name;
}

TEST(Collection, OperationRuleRunsEachCollectorAtOnce) {
    NamedSchemaList list;
    collect_operation_schemas<Branch, Fork>(list);
    // Branch and its Leaf; then Fork, its Leaf, its Branch and that Branch's Leaf.
    EXPECT_EQ(names_of(list), (Names{"Branch", "Leaf", "Fork", "Leaf", "Branch", "Leaf"}));
    for (const auto& pair : list) EXPECT_TRUE(pair.schema() == schema_named(pair.name)) << pair.name;
}

TEST(Collection, EveryReferenceIsAnEntryDuplicatesIncluded) {
    NamedSchemaList list;
    collect_referenced<Branch, Leaf, Branch>(list);
    EXPECT_EQ(names_of(list), (Names{"Branch", "Leaf", "Branch", "Leaf", "Leaf"}));

    NamedSchemaList operation_list;
    collect_operation_schemas<Leaf, Branch, Branch>(operation_list);
    EXPECT_EQ(names_of(operation_list), (Names{"Leaf", "Branch", "Leaf", "Branch", "Leaf"}));
}

TEST(Collection, NoSchemasLeavesAnyListUnchanged) {
    NamedSchemaList list;
    collect_no_schemas(list);
    EXPECT_TRUE(list.empty());
    Branch::collect_schemas(list);
    collect_no_schemas(list);
    EXPECT_EQ(names_of(list), (Names{"Leaf"}));
}

TEST(Collection, RunningACollectorTwiceAppendsItsPairsTwice) {
    NamedSchemaList list;
    Fork::collect_schemas(list);
    Fork::collect_schemas(list);
    EXPECT_EQ(names_of(list), (Names{"Leaf", "Branch", "Leaf", "Leaf", "Branch", "Leaf"}));
}

TEST(Collection, ReferenceLocationIsThePrefixAndTheName) {
    EXPECT_EQ(to_json(ref("Message")), "{\n  \"$ref\": \"#/components/schemas/Message\"\n}");
    EXPECT_EQ(to_yaml(ref("Message")), "$ref: '#/components/schemas/Message'\n");
    const Reference r = ref("Message").build();
    EXPECT_EQ(r.ref, "#/components/schemas/Message");
    EXPECT_TRUE(r.description.empty() && r.summary.empty());
}

}  // namespace
