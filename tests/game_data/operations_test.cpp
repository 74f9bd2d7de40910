/*
 * Checks the eight game-data operations against JSON texts built by hand from small string
 * helpers. The helpers assemble response-set texts, parameter lists and request-body references,
 * and both sides of each comparison go through test_support::compact. The static table from
 * operation_cases is built once and shared by the writing, standing-alone, collector and document
 * tests. The registration test calls register_path on its own empty Paths. The document test finds
 * each operation in build_document's output by operationId alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "document.hpp"
#include "game_data/batch.hpp"
#include "game_data/expected_game_data_json.hpp"
#include "game_data/game_data_operations.hpp"
#include "game_data/quota_error.hpp"
#include "game_data/values.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;
using namespace game_data_test;

static_assert(OperationSpec<get_user_game_data> && OperationSpec<set_user_game_data> &&
              OperationSpec<delete_user_game_data> && OperationSpec<batch_user_game_data> &&
              OperationSpec<get_global_game_data> && OperationSpec<set_global_game_data> &&
              OperationSpec<delete_global_game_data> && OperationSpec<batch_global_game_data>);
// get_global_game_data is not in this list; its response set is instead compared with the user
// get's set in GetOperationsDifferOnlyInTheirTexts.
static_assert(ResponseSet<get_user_game_data> && ResponseSet<set_user_game_data> &&
              ResponseSet<delete_user_game_data> && ResponseSet<batch_user_game_data> &&
              ResponseSet<set_global_game_data> && ResponseSet<delete_global_game_data> &&
              ResponseSet<batch_global_game_data>);

// ---------------------------------------------------------------------------
// Response sets

using test_support::kRequestErrorInlineJson;
using test_support::response_set_json;

// Both get operations use this set: the key-value success response plus an inline 404 request
// error.
std::string get_set_json() { return response_set_json(key_value_response_json(), {{"404", kRequestErrorInlineJson}}); }
// The user set adds only a 409 quota error; the global writes below also carry a 403.
std::string set_user_set_json() {
    return response_set_json(success_response_json(), {{"409", quota_error_response_json()}});
}
std::string delete_user_set_json() {
    return response_set_json(success_response_json(), {{"404", kRequestErrorInlineJson}});
}
std::string batch_user_set_json() {
    return response_set_json(batch_response_json(), {{"409", quota_error_response_json()}});
}
// Extra entries are listed in ascending status order, 403 before 409.
std::string set_global_set_json() {
    return response_set_json(success_response_json(),
                             {{"403", kRequestErrorInlineJson}, {"409", quota_error_response_json()}});
}
std::string delete_global_set_json() {
    return response_set_json(success_response_json(),
                             {{"403", kRequestErrorInlineJson}, {"404", kRequestErrorInlineJson}});
}
std::string batch_global_set_json() {
    return response_set_json(batch_response_json(),
                             {{"403", kRequestErrorInlineJson}, {"409", quota_error_response_json()}});
}

// build is a plain function pointer, so a static member function such as
// get_user_game_data::responses can be stored directly.
struct SetCase {
    std::string_view name;
    openapi::Responses (*build)();
    std::string expected_json;
};

TEST(GameDataResponseSets, EachSetIsWrittenExactly) {
    const std::vector<SetCase> cases = {
        {"get_user_game_data", &get_user_game_data::responses, get_set_json()},
        {"set_user_game_data", &set_user_game_data::responses, set_user_set_json()},
        {"delete_user_game_data", &delete_user_game_data::responses, delete_user_set_json()},
        {"batch_user_game_data", &batch_user_game_data::responses, batch_user_set_json()},
        {"set_global_game_data", &set_global_game_data::responses, set_global_set_json()},
        {"delete_global_game_data", &delete_global_game_data::responses, delete_global_set_json()},
        {"batch_global_game_data", &batch_global_game_data::responses, batch_global_set_json()},
    };
    for (const SetCase& c : cases) {
        // All seven cases run in one test, so the trace names the case behind each failure.
        SCOPED_TRACE(std::string(c.name));
        // Written as the only member of an operation.
        openapi::Operation holder;
        // An Operation holding only the set lets to_json write it, and the expected text is
        // wrapped the same way as {"responses": ...}.
        holder.responses = c.build();
        EXPECT_EQ(compact(openapi::to_json(holder)), compact(R"json({"responses": )json" + c.expected_json + "}"));
        // Two separate calls must compare equal, so the builder's result cannot depend on state
        // changed between calls.
        EXPECT_EQ(c.build(), c.build());
    }
}

// ---------------------------------------------------------------------------
// Operations

constexpr std::string_view kGameIdJson =
    R"json({"name": "game_id", "in": "path", "description": "The game UUID", "required": true, "schema": {"type": "string"}})json";
// The read key is required; the get operations use it.
constexpr std::string_view kReadKeyJson =
    R"json({"name": "key", "in": "query", "description": "The data key to retrieve", "required": true, "schema": {"type": "string"}})json";
// The delete key has required false, and its description says that leaving it out deletes every
// key.
constexpr std::string_view kDeleteKeyJson =
    R"json({"name": "key", "in": "query", "description": "The data key to delete (omit to delete all)", "required": false, "schema": {"type": "string"}})json";

// For "GameDataSetRequest" this yields {"content": {"application/json": {"schema": {"$ref":
// "#/components/schemas/GameDataSetRequest"}}}, "required": true}.
std::string request_body_json(std::string_view type) {
    return R"json({"content": {"application/json": {"schema": {"$ref": "#/components/schemas/)json" +
           std::string(type) + R"json("}}}, "required": true})json";
}

// The tagged operation; request_body_json is empty for the operations without one.
std::string operation_json(std::string_view summary, std::string_view description_json, std::string_view id,
                           std::string parameters_json, std::string body_json, std::string responses_json) {
    // Members come in a fixed order: tags, summary, description, operationId, parameters, an
    // optional requestBody, then responses. description_json is pasted as raw JSON, so callers
    // pass it already quoted.
    std::string text = R"json({"tags": ["Game Data"], "summary": ")json" + std::string(summary) +
                       R"json(", "description": )json" + std::string(description_json) +
                       R"json(, "operationId": ")json" + std::string(id) + R"json(", "parameters": )json" +
                       parameters_json;
    // An empty body_json drops the requestBody member entirely instead of writing an empty value.
    if (!body_json.empty()) text += R"json(, "requestBody": )json" + body_json;
    return text + R"json(, "responses": )json" + responses_json + "}";
}

// `game_id`, then the key parameter if there is one.
std::string parameters(std::string_view key = {}) {
    // parameters() gives a one-element list holding kGameIdJson; parameters(kReadKeyJson) gives
    // [game_id, key] with ", " between the two.
    std::string text = "[";
    text += kGameIdJson;
    if (!key.empty()) {
        text += ", ";
        text += key;
    }
    text += "]";
    return text;
}

using openapi::Method;
using test_support::operation_case;
using test_support::OperationCase;

// The set and batch operations collect their request body's type; the get
// and delete operations collect nothing.
const std::vector<OperationCase>& operation_cases() {
    // A function-local static, built on the first call and then shared by every test. Get and
    // delete cases pass no collected names; set and batch cases pass their one request type.
    static const std::vector<OperationCase> cases = {
        operation_case<get_user_game_data>(
            "get_user_game_data", "/games/{game_id}/data/user", Method::Get,
            operation_json("Get user-scoped game data",
                           R"json("Retrieves a single key-value pair from the authenticated user's game data store.")json",
                           "get_user_game_data", parameters(kReadKeyJson), "", get_set_json())),
        operation_case<set_user_game_data>(
            "set_user_game_data", "/games/{game_id}/data/user", Method::Put,
            operation_json("Set user-scoped game data",
                           R"json("Stores a key-value pair in the authenticated user's game data store.\nThe key is provided in the request body along with the value.\nIf the key already exists, its value is replaced. Subject to a 4 MB quota per store.")json",
                           "set_user_game_data", parameters(), request_body_json("GameDataSetRequest"),
                           set_user_set_json()),
            {"GameDataSetRequest"}),
        operation_case<delete_user_game_data>(
            "delete_user_game_data", "/games/{game_id}/data/user", Method::Delete,
            operation_json("Delete user-scoped game data",
                           R"json("Delete a single key (when the `key` query parameter is provided) or all keys\n(when omitted) from the authenticated user's game data store.")json",
                           "delete_user_game_data", parameters(kDeleteKeyJson), "", delete_user_set_json())),
        operation_case<batch_user_game_data>(
            "batch_user_game_data", "/games/{game_id}/data/user/batch", Method::Post,
            operation_json("Batch user-scoped game data operations",
                           R"json("Performs get, set, and delete operations atomically on the authenticated user's\ngame data store. If any set would exceed the quota, the entire write portion is rejected.")json",
                           "batch_user_game_data", parameters(), request_body_json("GameDataBatchRequest"),
                           batch_user_set_json()),
            {"GameDataBatchRequest"}),
        operation_case<get_global_game_data>(
            "get_global_game_data", "/games/{game_id}/data/global", Method::Get,
            operation_json("Get global-scoped game data",
                           R"json("Retrieves a single key-value pair from the game's global data store.\nAny authenticated user can read global data.")json",
                           "get_global_game_data", parameters(kReadKeyJson), "", get_set_json())),
        operation_case<set_global_game_data>(
            "set_global_game_data", "/games/{game_id}/data/global", Method::Put,
            operation_json("Set global-scoped game data",
                           R"json("Stores a key-value pair in the game's global data store.\nThe key is provided in the request body along with the value.\nOnly the game creator is allowed to write global data. Subject to a 4 MB quota per store.")json",
                           "set_global_game_data", parameters(), request_body_json("GameDataSetRequest"),
                           set_global_set_json()),
            {"GameDataSetRequest"}),
        operation_case<delete_global_game_data>(
            "delete_global_game_data", "/games/{game_id}/data/global", Method::Delete,
            operation_json("Delete global-scoped game data",
                           R"json("Delete a single key (when the `key` query parameter is provided) or all keys\n(when omitted) from the game's global data store.\nOnly the game creator is allowed to delete global data.")json",
                           "delete_global_game_data", parameters(kDeleteKeyJson), "", delete_global_set_json())),
        operation_case<batch_global_game_data>(
            "batch_global_game_data", "/games/{game_id}/data/global/batch", Method::Post,
            operation_json("Batch global-scoped game data operations",
                           R"json("Performs get, set, and delete operations atomically on the game's global data store.\nOnly the game creator is allowed to write (set/delete) global data.\nIf any set would exceed the quota, the entire write portion is rejected.")json",
                           "batch_global_game_data", parameters(), request_body_json("GameDataBatchRequest"),
                           batch_global_set_json()),
            {"GameDataBatchRequest"}),
    };
    return cases;
}

// The builder leaves the tag to its registration and builds equal values on every call.
TEST(GameDataOperations, EachTaggedOperationIsWrittenExactly) {
    // ASSERT stops here if the table does not hold one case per operation named in the
    // static_asserts.
    ASSERT_EQ(operation_cases().size(), 8u);
    // The whole table goes to the shared helper in test_support.
    test_support::expect_operations_written_exactly(operation_cases());
}

TEST(GameDataOperations, EachStandsAloneUnderItsPathAndMethod) {
    // The same table is checked again through the shared registration helper.
    test_support::expect_operations_registered_alone(operation_cases());
}

// The two get operations share their parameters and their response set.
TEST(GameDataOperations, GetOperationsDifferOnlyInTheirTexts) {
    // Both operations come from their builders directly, with no registration involved.
    openapi::Operation user = get_user_game_data::operation();
    openapi::Operation global = get_global_game_data::operation();
    EXPECT_EQ(user.parameters, global.parameters);
    EXPECT_EQ(user.responses, global.responses);
    EXPECT_EQ(global.responses, get_user_game_data::responses());
    // The ids must differ first. Then the user operation takes the global summary, description and
    // id, so the final equality shows no other member differs.
    EXPECT_NE(user.operationId, global.operationId);
    user.operationId = global.operationId;
    user.summary = global.summary;
    user.description = global.description;
    EXPECT_EQ(user, global);
}

// Each set and batch collector hands over its request body's type; the
// reference of the body names the same component.
TEST(GameDataOperations, CollectorsAppendTheRequestBodyType) {
    // The shared helper gets the full table, including the get and delete cases that collect
    // nothing.
    test_support::expect_operation_collectors_append(operation_cases());

    // Alone in a list, each collector gives exactly its names, each pair with
    // its type's schema.
    std::vector<test_support::CollectorCase> alone;
    // Each operation case becomes a CollectorCase carrying its name, collector and expected
    // collected names.
    for (const OperationCase& c : operation_cases()) alone.push_back({c.name, c.collect, c.collected});
    // Each collected name is paired with the schema its type builds, so the helper can match name
    // to schema.
    test_support::expect_collectors_give(alone, {{"GameDataSetRequest", GameDataSetRequest::schema()},
                                                 {"GameDataBatchRequest", GameDataBatchRequest::schema()}});
}

// ---------------------------------------------------------------------------
// Registration and the assembled document

TEST(GameDataRegistration, GetPutAndDeleteOfOneStoreShareOnePathItem) {
    // A fresh Paths, so only these eight registrations appear in it.
    openapi::Paths paths;
    register_path<get_user_game_data>(paths);
    register_path<set_user_game_data>(paths);
    register_path<delete_user_game_data>(paths);
    register_path<batch_user_game_data>(paths);
    register_path<get_global_game_data>(paths);
    register_path<set_global_game_data>(paths);
    register_path<delete_global_game_data>(paths);
    register_path<batch_global_game_data>(paths);

    // The expected list below is in lexicographic order, not registration order, so items must
    // iterate sorted by path.
    std::vector<std::string> path_names;
    for (const auto& [path, item] : paths.items) path_names.push_back(path);
    EXPECT_EQ(path_names, (std::vector<std::string>{"/games/{game_id}/data/global", "/games/{game_id}/data/global/batch",
                                                    "/games/{game_id}/data/user", "/games/{game_id}/data/user/batch"}));

    // Expected operationId per method slot; nullptr means that slot must stay empty.
    struct Slots {
        std::string path;
        const char* get;
        const char* put;
        const char* post;
        const char* remove;
    };
    const std::vector<Slots> expected = {
        {"/games/{game_id}/data/user", "get_user_game_data", "set_user_game_data", nullptr, "delete_user_game_data"},
        {"/games/{game_id}/data/user/batch", nullptr, nullptr, "batch_user_game_data", nullptr},
        {"/games/{game_id}/data/global", "get_global_game_data", "set_global_game_data", nullptr,
         "delete_global_game_data"},
        {"/games/{game_id}/data/global/batch", nullptr, nullptr, "batch_global_game_data", nullptr},
    };
    // An empty slot maps to "" and a filled slot without an operationId maps to "?", so neither
    // can pass for the other or for a real id.
    const auto id_in = [](const std::optional<openapi::Operation>& slot) -> std::string {
        return slot ? slot->operationId.value_or("?") : "";
    };
    for (const Slots& e : expected) {
        SCOPED_TRACE(e.path);
        const openapi::PathItem& item = paths.items.at(e.path);
        // A null expectation becomes "" to match what id_in returns for an empty slot.
        EXPECT_EQ(id_in(item.get), e.get ? e.get : "");
        EXPECT_EQ(id_in(item.put), e.put ? e.put : "");
        EXPECT_EQ(id_in(item.post), e.post ? e.post : "");
        EXPECT_EQ(id_in(item.delete_), e.remove ? e.remove : "");
        // No other method slot may be filled, and the path item has no shared parameters; game_id
        // is carried on each operation instead.
        EXPECT_FALSE(item.options || item.head || item.patch || item.trace || item.parameters);
    }
}

TEST(GameDataInTheDocument, OperationsSchemasAndResponsesStandUnderTheirNames) {
    // This time the operations come from the fully assembled document rather than from
    // register_path.
    const openapi::Document document = build_document();
    const auto& items = document.paths.items;
    for (const OperationCase& c : operation_cases()) {
        SCOPED_TRACE(std::string(c.name));
        // tagged() is the operation as the document should hold it, tag included.
        const openapi::Operation expected = c.tagged();
        bool found = false;
        // Every path and all four method slots are searched by operationId, so the test does not
        // depend on the case's path.
        for (const auto& [path, item] : items)
            for (const auto* slot : {&item.get, &item.put, &item.post, &item.delete_})
                if (*slot && (*slot)->operationId == expected.operationId) {
                    // found must still be false here; a second match would mean the id appears
                    // twice in the document.
                    EXPECT_FALSE(found);
                    EXPECT_EQ(**slot, expected);
                    found = true;
                }
        // Each case must be matched exactly once across the whole document.
        EXPECT_TRUE(found);
    }

    test_support::expect_components_registered<GameDataKeyValue, GameDataSetRequest, GameDataSuccess,
                                               GameDataQuotaError, GameDataBatchRequest, GameDataBatchResponse>(
        document);

    const auto& responses = document.components->responses;
    // Each named response is stored under its type name and equals the response part of that
    // type's NamedResponse.
    EXPECT_EQ(responses.at("GameDataKeyValue"), GameDataKeyValue::response().response);
    EXPECT_EQ(responses.at("GameDataSuccess"), GameDataSuccess::response().response);
    EXPECT_EQ(responses.at("GameDataQuotaError"), GameDataQuotaError::response().response);
    EXPECT_EQ(responses.at("GameDataBatchResponse"), GameDataBatchResponse::response().response);
    // The request types are schemas only and must not be registered as named responses.
    EXPECT_FALSE(responses.contains("GameDataSetRequest"));
    EXPECT_FALSE(responses.contains("GameDataBatchRequest"));
}

}  // namespace
