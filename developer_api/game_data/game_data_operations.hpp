// The game data store: get, set, delete and batch, once on the user's own
// store of a game and once on the game's global store. The get, set and
// delete operations of one store share one path.
#pragma once

#include <string_view>

#include "game_data/batch.hpp"
#include "game_data/values.hpp"
#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

inline constexpr std::string_view kUserGameDataPath = "/games/{game_id}/data/user";
inline constexpr std::string_view kUserGameDataBatchPath = "/games/{game_id}/data/user/batch";
inline constexpr std::string_view kGlobalGameDataPath = "/games/{game_id}/data/global";
inline constexpr std::string_view kGlobalGameDataBatchPath = "/games/{game_id}/data/global/batch";

// GET: one key of the user's store. Its response set is shared with
// get_global_game_data.
struct get_user_game_data {
    static constexpr std::string_view path = kUserGameDataPath;
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataKeyValue, 404.
    static openapi::Responses responses();
};

// PUT: one key-value pair into the user's store.
struct set_user_game_data {
    static constexpr std::string_view path = kUserGameDataPath;
    static constexpr openapi::Method method = openapi::Method::Put;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataSuccess, 409.
    static openapi::Responses responses();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<GameDataSetRequest>(list); }
};

// DELETE: one key, or every key, of the user's store.
struct delete_user_game_data {
    static constexpr std::string_view path = kUserGameDataPath;
    static constexpr openapi::Method method = openapi::Method::Delete;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataSuccess, 404.
    static openapi::Responses responses();
};

// POST: reads, writes and deletes on the user's store in one call.
struct batch_user_game_data {
    static constexpr std::string_view path = kUserGameDataBatchPath;
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataBatchResponse, 409.
    static openapi::Responses responses();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<GameDataBatchRequest>(list); }
};

// GET: one key of the game's global store; answers with
// get_user_game_data::responses.
struct get_global_game_data {
    static constexpr std::string_view path = kGlobalGameDataPath;
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
};

// PUT: one key-value pair into the global store (the game's creator only).
struct set_global_game_data {
    static constexpr std::string_view path = kGlobalGameDataPath;
    static constexpr openapi::Method method = openapi::Method::Put;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataSuccess, 403, 409.
    static openapi::Responses responses();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<GameDataSetRequest>(list); }
};

// DELETE: one key, or every key, of the global store (the game's creator only).
struct delete_global_game_data {
    static constexpr std::string_view path = kGlobalGameDataPath;
    static constexpr openapi::Method method = openapi::Method::Delete;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataSuccess, 403, 404.
    static openapi::Responses responses();
};

// POST: reads, writes and deletes on the global store in one call.
struct batch_global_game_data {
    static constexpr std::string_view path = kGlobalGameDataBatchPath;
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::game_data;
    static openapi::Operation operation();
    // 200 GameDataBatchResponse, 403, 409.
    static openapi::Responses responses();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<GameDataBatchRequest>(list); }
};

}  // namespace developer_api
