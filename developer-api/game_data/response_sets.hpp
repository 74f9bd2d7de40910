// The family of response sets of the game data operations: the standard
// statuses around the operation's 200, then its extra error statuses.
#pragma once

#include <initializer_list>

#include "interfaces.hpp"

namespace developer_api {

// The extra error statuses a game data operation can add.
enum class GameDataError {
    forbidden,       // "403": the RequestError response
    not_found,       // "404": the RequestError response
    quota_exceeded,  // "409": the GameDataQuotaError response
};

// 200 the given success response; 401, 402, 429 and 500 as in every response
// set; then each extra status in the given order. Statuses come out in
// ascending text order.
openapi::Responses game_data_response_set(openapi::Response success, std::initializer_list<GameDataError> extras);

}  // namespace developer_api
