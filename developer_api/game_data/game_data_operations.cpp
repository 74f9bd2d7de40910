/*
 * Builds the user-scoped and global-scoped game data operations and their response sets. Every
 * operation passes through game_data_operation, which puts game_id first, appends the query
 * parameters, adds a JSON body when a request type is named, and takes the responses from a
 * responses() function. Each set starts from response_set with the operation's 200 and its extra
 * statuses. Writes that can grow a store pass through with_quota_error to gain 409. The global get
 * reuses the user get's set, so changing that set changes both.
 */
#include "game_data/game_data_operations.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/request_error.hpp"
#include "game_data/quota_error.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// The game in the path; first parameter of every game data operation.
Parameter game_id_parameter() {
    // Required, as OpenAPI demands of every path parameter.
    return parameter("game_id", ParameterLocation::Path, "The game UUID", true, string());
}

// The key of a get operation: required.
Parameter key_to_read() {
    return parameter("key", ParameterLocation::Query, "The data key to retrieve", true, string());
}

// The key of a delete operation: optional, as without it every key goes.
Parameter key_to_delete() {
    // Not required: by the delete descriptions, leaving it out deletes every key.
    return parameter("key", ParameterLocation::Query, "The data key to delete (omit to delete all)", false, string());
}

// Views into string literals; game_data_operation copies each one into a std::string, so they need
// only outlive the call.
struct OperationTexts {
    std::string_view id;
    std::string_view summary;
    std::string_view description;
};

// Every game data operation: its texts, `game_id` and then its query
// parameters, the request body of the named type if it takes one, and the
// responses of its set.
Operation game_data_operation(const OperationTexts& texts, std::vector<Parameter> query,
                              std::optional<std::string_view> request_type, Responses responses) {
    Operation result;
    result.operationId = std::string(texts.id);
    result.summary = std::string(texts.summary);
    result.description = std::string(texts.description);
    // game_id is placed first so that it always leads; the query parameters follow in the order
    // given.
    result.parameters = std::vector<Parameter>{game_id_parameter()};
    // query is a by-value parameter owned by this call, so its elements can be moved out.
    for (Parameter& extra : query) result.parameters->push_back(std::move(extra));
    // With nullopt, as for the get and delete operations, requestBody stays unset.
    if (request_type) result.requestBody = json_request_body(ref(*request_type));
    result.responses = std::move(responses);
    return result;
}

// A response set with "409", the store's quota would be exceeded, added.
Responses with_quota_error(Responses set) {
    // insert_or_assign sets 409 whether or not the set already holds that status.
    set.insert_or_assign("409", GameDataQuotaError::response().response);
    return set;
}

}  // namespace

// The response sets: the standard statuses around the operation's 200, with
// "403" and "404" answered by the RequestError response and "409" by the
// store's quota error.

Responses get_user_game_data::responses() { return response_set(GameDataKeyValue::response().response, {"404"}); }

// No extra status, but 409 is added because a set can push the store past its quota.
Responses set_user_game_data::responses() {
    return with_quota_error(response_set(GameDataSuccess::response().response));
}

// A delete can name a missing key, hence 404, but it never grows the store, so there is no 409.
Responses delete_user_game_data::responses() { return response_set(GameDataSuccess::response().response, {"404"}); }

// A batch can hold sets, so it gains 409; by the description, the whole write portion is rejected
// together.
Responses batch_user_game_data::responses() {
    return with_quota_error(response_set(GameDataBatchResponse::response().response));
}

// 403 because only the game creator may write global data, plus 409 for the quota.
Responses set_global_game_data::responses() {
    return with_quota_error(response_set(GameDataSuccess::response().response, {"403"}));
}

// 403 for a caller who is not the creator and 404 for a missing key; a delete cannot exceed the
// quota.
Responses delete_global_game_data::responses() {
    return response_set(GameDataSuccess::response().response, {"403", "404"});
}

// Like the user batch, with 403 added because global writes are limited to the creator.
Responses batch_global_game_data::responses() {
    return with_quota_error(response_set(GameDataBatchResponse::response().response, {"403"}));
}

// The operations.

Operation get_user_game_data::operation() {
    // The only query parameter is the required key, and with no request type there is no body.
    return game_data_operation(
        {"get_user_game_data", "Get user-scoped game data",
         "Retrieves a single key-value pair from the authenticated user's game data store."},
        {key_to_read()}, std::nullopt, responses());
}

Operation set_user_game_data::operation() {
    // The key travels in the body together with the value, so the query list is empty.
    return game_data_operation(
        {"set_user_game_data", "Set user-scoped game data",
         "Stores a key-value pair in the authenticated user's game data store.\n"
         "The key is provided in the request body along with the value.\n"
         "If the key already exists, its value is replaced. Subject to a 4 MB quota per store."},
        {}, GameDataSetRequest::schema_name, responses());
}

Operation delete_user_game_data::operation() {
    return game_data_operation(
        {"delete_user_game_data", "Delete user-scoped game data",
         "Delete a single key (when the `key` query parameter is provided) or all keys\n"
         "(when omitted) from the authenticated user's game data store."},
        {key_to_delete()}, std::nullopt, responses());
}

Operation batch_user_game_data::operation() {
    // Gets, sets and deletes all travel in the batch body, so only game_id appears as a parameter.
    return game_data_operation(
        {"batch_user_game_data", "Batch user-scoped game data operations",
         "Performs get, set, and delete operations atomically on the authenticated user's\n"
         "game data store. If any set would exceed the quota, the entire write portion is rejected."},
        {}, GameDataBatchRequest::schema_name, responses());
}

Operation get_global_game_data::operation() {
    // Reuses get_user_game_data's set, with 404 but no 403, since any authenticated user may read
    // global data.
    return game_data_operation(
        {"get_global_game_data", "Get global-scoped game data",
         "Retrieves a single key-value pair from the game's global data store.\n"
         "Any authenticated user can read global data."},
        {key_to_read()}, std::nullopt, get_user_game_data::responses());
}

Operation set_global_game_data::operation() {
    return game_data_operation(
        {"set_global_game_data", "Set global-scoped game data",
         "Stores a key-value pair in the game's global data store.\n"
         "The key is provided in the request body along with the value.\n"
         "Only the game creator is allowed to write global data. Subject to a 4 MB quota per store."},
        {}, GameDataSetRequest::schema_name, responses());
}

Operation delete_global_game_data::operation() {
    return game_data_operation(
        {"delete_global_game_data", "Delete global-scoped game data",
         "Delete a single key (when the `key` query parameter is provided) or all keys\n"
         "(when omitted) from the game's global data store.\n"
         "Only the game creator is allowed to delete global data."},
        {key_to_delete()}, std::nullopt, responses());
}

Operation batch_global_game_data::operation() {
    return game_data_operation(
        {"batch_global_game_data", "Batch global-scoped game data operations",
         "Performs get, set, and delete operations atomically on the game's global data store.\n"
         "Only the game creator is allowed to write (set/delete) global data.\n"
         "If any set would exceed the quota, the entire write portion is rejected."},
        {}, GameDataBatchRequest::schema_name, responses());
}

}  // namespace developer_api
