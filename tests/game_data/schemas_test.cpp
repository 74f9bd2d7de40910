/*
 * Checks the six game-data schema components and the four named responses built from four of them.
 * Schema cases pair each type with its expected JSON from expected_game_data_json.hpp and go to
 * shared test_support helpers. One test reads members of the built schemas directly, because the
 * written text cannot tell those members from their absence. The named-response test checks each
 * response's name and written text, and that it has one application/json entry whose schema equals
 * the component inline, with no example.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game_data/batch.hpp"
#include "game_data/expected_game_data_json.hpp"
#include "game_data/quota_error.hpp"
#include "game_data/values.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;
using namespace game_data_test;

// Only the four types that yield a named response are checked; the two request types are not.
static_assert(ResponseType<GameDataKeyValue>);
static_assert(ResponseType<GameDataSuccess>);
static_assert(ResponseType<GameDataQuotaError>);
static_assert(ResponseType<GameDataBatchResponse>);

using test_support::schema_case;
using test_support::SchemaCase;

// No game data type names another, so every collector appends nothing.
const std::vector<SchemaCase>& schema_cases() {
    // Built once on the first call and shared by both schema tests.
    static const std::vector<SchemaCase> cases = {
        schema_case<GameDataKeyValue>("GameDataKeyValue", kKeyValueSchemaJson),
        schema_case<GameDataSetRequest>("GameDataSetRequest", kSetRequestSchemaJson),
        schema_case<GameDataSuccess>("GameDataSuccess", kSuccessSchemaJson),
        schema_case<GameDataQuotaError>("GameDataQuotaError", kQuotaErrorSchemaJson),
        schema_case<GameDataBatchRequest>("GameDataBatchRequest", kBatchRequestSchemaJson),
        schema_case<GameDataBatchResponse>("GameDataBatchResponse", kBatchResponseSchemaJson),
    };
    return cases;
}

TEST(GameDataSchemas, EachComponentIsWrittenExactly) {
    // ASSERT stops the test if the table does not hold exactly the six types listed.
    ASSERT_EQ(schema_cases().size(), 6u);
    test_support::expect_schemas_written_exactly(schema_cases());
}

TEST(GameDataSchemas, NoTypeRefersToAnother) { test_support::expect_schema_collectors_append(schema_cases()); }

// The members that the written text cannot tell from their absence: the
// quota's byte counts carry no bounds and the key lists no item limits.
TEST(GameDataSchemas, NoBoundsOnCountsOrLists) {
    const openapi::Schema quota = GameDataQuotaError::schema();
    for (const char* name : {"current_bytes", "limit_bytes"}) {
        // properties.at throws if the property is missing, which fails the test; each count is
        // read as an ObjectSchema.
        const auto& count = quota.as<openapi::ObjectSchema>().properties.at(name).as<openapi::ObjectSchema>();
        EXPECT_FALSE(count.minimum || count.maximum || count.exclusiveMinimum || count.exclusiveMaximum) << name;
    }
    const openapi::Schema request = GameDataBatchRequest::schema();
    // The get and delete key lists are read as ArraySchema, and each must have no item count or
    // uniqueness constraint.
    for (const char* name : {"get", "delete"}) {
        const auto& keys = request.as<openapi::ObjectSchema>().properties.at(name).as<openapi::ArraySchema>();
        EXPECT_FALSE(keys.minItems || keys.maxItems || keys.uniqueItems) << name;
    }
}

// ---------------------------------------------------------------------------
// Named responses: each carries its object inline, as its component has it.

struct ResponseCase {
    std::string_view name;
    // build yields the named response; component yields the schema that should appear inline
    // inside it.
    NamedResponse (*build)();
    openapi::Schema (*component)();
    std::string expected_json;
};

// Both function pointers are taken from the same T, so a case cannot pair one type's response with
// another type's schema.
template <class T>
ResponseCase response_case(std::string_view name, std::string expected_json) {
    return {name, &T::response, &T::schema, std::move(expected_json)};
}

TEST(GameDataNamedResponses, EachIsWrittenExactlyWithItsObjectInline) {
    const std::vector<ResponseCase> cases = {
        response_case<GameDataKeyValue>("GameDataKeyValue", key_value_response_json()),
        response_case<GameDataSuccess>("GameDataSuccess", success_response_json()),
        response_case<GameDataQuotaError>("GameDataQuotaError", quota_error_response_json()),
        response_case<GameDataBatchResponse>("GameDataBatchResponse", batch_response_json()),
    };
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const NamedResponse named = c.build();
        EXPECT_EQ(named.name, c.name);
        EXPECT_EQ(compact(openapi::to_json(named.response)), compact(c.expected_json));
        // There must be exactly one content entry, and the next check requires it to be
        // application/json.
        ASSERT_EQ(named.response.content.size(), 1u);
        const openapi::MediaType* json = named.response.content.find("application/json");
        ASSERT_NE(json, nullptr);
        // The media schema must equal the component schema itself, meaning the object is carried
        // inline rather than as a $ref.
        EXPECT_EQ(*json->schema, c.component());
        EXPECT_FALSE(json->example.has_value());
        EXPECT_TRUE(json->examples.empty());
        // A second build must equal the first.
        EXPECT_EQ(c.build().response, named.response);
    }
}

}  // namespace
