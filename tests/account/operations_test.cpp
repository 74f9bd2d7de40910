// The five operations as their paths carry them (tag appended), and their
// response sets, compared with hand-written expected JSON.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "account/account_operations.hpp"
#include "account/catalog_operations.hpp"
#include "account/expected_account_json.hpp"
#include "account/logs_operations.hpp"
#include "account/profiles_operations.hpp"
#include "logs/ingest_upload_response.hpp"
#include "profiles/ai_profile_list_entry.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "support/standard_responses.hpp"

namespace {

using namespace developer_api;
using test_support::OperationCase;
using test_support::operation_case;

// Compile-time checks: all five satisfy OperationSpec, but only the first three satisfy
// ResponseSet. The log upload and the profile list have their expected responses spelled out
// directly in the JSON below, not built from a set.
static_assert(OperationSpec<login_to_web> && ResponseSet<login_to_web>);
static_assert(OperationSpec<get_joules> && ResponseSet<get_joules>);
static_assert(OperationSpec<list_catalog_models> && ResponseSet<list_catalog_models>);
// If either of these ever satisfies ResponseSet, the build fails here rather than at run time.
static_assert(OperationSpec<ingest_upload> && !ResponseSet<ingest_upload>);
static_assert(OperationSpec<list_ai_profiles> && !ResponseSet<list_ai_profiles>);

using test_support::json_response;
using test_support::kRequestErrorInlineJson;
using test_support::response_set_json;

// Expected responses for login_to_web: a JSON 200 response carrying the token schema inline, plus
// a 404 with the inline request error. The first argument of json_response matches the description
// of the schema passed with it. The joules and catalogue schemas have one, but the token schema
// has none, hence the empty string.
std::string login_to_web_responses_json() {
    return response_set_json(json_response("", account_test::kWebApiTokenSchemaJson),
                             {{"404", kRequestErrorInlineJson}});
}

// Only the 200 response; no further status codes are expected for the balance.
std::string get_joules_responses_json() {
    return response_set_json(json_response("Joules response", account_test::kJoulesSchemaJson));
}

// Both 400 and 502 carry the same inline request error as their body.
std::string list_catalog_models_responses_json() {
    return response_set_json(json_response("The Quorvex model catalogue.", account_test::kCatalogModelsSchemaJson),
                             {{"400", kRequestErrorInlineJson}, {"502", kRequestErrorInlineJson}});
}

// The five cases are built once, in a function-local static, on first use. Every test then shares
// the same vector by reference. Each case gives the builder type, its operationId, path, method
// and the full expected operation JSON with its tag.
const std::vector<OperationCase>& operation_cases() {
    using openapi::Method;
    // The first three splice in their response sets from the helpers above and close the object
    // with "}". The last two instead pass, as a final argument, the component names their
    // collectors must append.
    static const std::vector<OperationCase> cases = {
        operation_case<login_to_web>("login_to_web", "/login/web/{game_client_id}", Method::Post, R"json({"tags": ["System"],
            "summary": "Login the user to game for web api access",
            "description": "Returns the short-lived web API credentials for a game.",
            "operationId": "login_to_web",
            "parameters": [{"name": "game_client_id", "in": "path", "required": true, "schema": {"type": "string"}}],
            "responses": )json" + login_to_web_responses_json() + "}"),
        operation_case<get_joules>("get_joules", "/joules", Method::Get, R"json({"tags": ["System"], "summary": "Get user joules",
            "description": "Returns the user's current joule balance and patron tier information.\nJoules are converted from raw amounts (divided by 10,000).\nThe patron tier indicates the user's subscription level or empty string if not a patron.",
            "operationId": "get_joules",
            "responses": )json" + get_joules_responses_json() + "}"),
        operation_case<list_catalog_models>("list_catalog_models", "/catalog/models", Method::Get, R"json({"tags": ["Catalog"],
            "summary": "List the Quorvex model catalogue",
            "description": "Every model a mod can suggest for a feature with the `quorvex-suggested-model`\nheader, which takes a model's `id` (for chat, a provider's `id` also picks the\nprovider). The free chat model is not listed: it can't be suggested.\nPrices are base prices, in Joules per each kind's unit.",
            "operationId": "list_catalog_models",
            "parameters": [{"name": "kind", "in": "query",
                "description": "Only this kind: `llm` (chat), `image_gen`, `image_edit`, `tts` (voice),\n`embedding` or `video`. Every kind when absent.",
                "required": false, "schema": {"type": ["string", "null"]}, "example": "llm"}],
            "responses": )json" + list_catalog_models_responses_json() + "}"),
        operation_case<ingest_upload>("ingest_upload", "/logs/upload", Method::Post, R"json({"tags": ["Debug"], "summary": "Upload debug log file",
            "description": "Upload a log file for debugging purposes. Content is streamed directly.\nMax 2MB per file, text files only. Total storage: 20MB per user (50MB for game owners).",
            "operationId": "ingest_upload",
            "parameters": [
              {"name": "name", "in": "query", "description": "The filename for the uploaded log file",
               "required": true, "schema": {"type": "string"}},
              {"name": "tags", "in": "query",
               "description": "Comma-separated list of tags (e.g., \"debug,error,crash\"). Each tag is trimmed of whitespace.",
               "required": false, "schema": {"type": "string"}},
              {"name": "game_id", "in": "query", "description": "The game UUID this log belongs to",
               "required": true, "schema": {"type": "string"}},
              {"name": "description", "in": "query", "description": "Optional description of the log file",
               "required": false, "schema": {"type": ["string", "null"]}}],
            "requestBody": {"description": "Raw log file content",
                            "content": {"text/plain": {"schema": {"type": "string"}}}, "required": true},
            "responses": {
              "200": {"description": "Upload successful",
                      "content": {"application/json": {"schema": {"$ref": "#/components/schemas/IngestUploadResponse"}}}},
              "400": {"description": "Invalid request or binary content detected"},
              "403": {"description": "Upload limit exceeded"},
              "413": {"description": "File too large"}}})json",
                                       {"IngestUploadResponse"}),
        operation_case<list_ai_profiles>("list_ai_profiles", "/ai_profiles", Method::Get, R"json({"tags": ["Profiles"],
            "summary": "List AI config profiles",
            "description": "Returns all AI config profiles configured by the player. Each profile includes a\n`base_url` that can be used directly as the API base URL. To use a profile, set\nyour base URL to `http://127.0.0.1:<port>/<profile-name>/v1` (read the port from the `api.port` file).",
            "operationId": "list_ai_profiles",
            "responses": {
              "200": {"description": "List of AI config profiles with base URLs",
                      "content": {"application/json": {"schema": {"type": "array",
                          "items": {"$ref": "#/components/schemas/AiProfileListEntry"}}}}}}})json",
                                             {"AiProfileListEntry"}),
    };
    // A reference to the static is returned, so the cases stay valid across every test in this
    // file.
    return cases;
}

// Each tagged operation is written exactly; the builders set no tag of their
// own, and build equal operations on every call.
TEST(AccountOperations, EachTaggedOperationIsWrittenExactly) {
    // The count check stops the test if a case is added or dropped without this number being
    // updated, before the shared helper walks the table.
    ASSERT_EQ(operation_cases().size(), 5u);
    test_support::expect_operations_written_exactly(operation_cases());
}

// Each operation stands alone in the slot of its method under its own path.
TEST(AccountOperations, RegisterUnderTheirPathsAndMethods) {
    // Each case's path and method are used to find the slot, so a wrong path or method in the
    // table fails here as well as in the JSON.
    test_support::expect_operations_registered_alone(operation_cases());
}

// The log upload and the profile list collect the type of their 200 body,
// behind what the list holds; the other three have no collector of their own.
TEST(AccountOperations, CollectorsAppendTheirPairsBehindWhatTheListHolds) {
    // The expected names come from each case's last argument: empty for the first three, one
    // component name for the log upload and the profile list.
    test_support::expect_operation_collectors_append(operation_cases());
}

// Each collected pair holds the full schema of its type, not a reference.
TEST(AccountOperations, CollectedPairsHoldTheFullSchemas) {
    // The operation cases are reshaped into generic collector cases (name, collector, expected
    // names), so the same full-schema check used for types applies to operations.
    std::vector<test_support::CollectorCase> collectors;
    for (const OperationCase& c : operation_cases()) collectors.push_back({c.name, c.collect, c.collected});
    // Only these two names can appear, because only these two operations collect anything. The map
    // gives the schema that each collected pair must equal.
    test_support::expect_collectors_give(collectors, {{"IngestUploadResponse", IngestUploadResponse::schema()},
                                                      {"AiProfileListEntry", AiProfileListEntry::schema()}});
}

// The three operations with a response set take it whole as their responses.
TEST(AccountResponseSets, OperationsCarryTheirSets) {
    // Equality of content is checked, so the operation builder and responses() must produce equal
    // response maps, not one shared object.
    EXPECT_TRUE(login_to_web::operation().responses == login_to_web::responses());
    EXPECT_TRUE(get_joules::operation().responses == get_joules::responses());
    EXPECT_TRUE(list_catalog_models::operation().responses == list_catalog_models::responses());
}

}  // namespace
