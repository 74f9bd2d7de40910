/*
 * Builds a game data operation's responses by starting from the shared set around its 200, then
 * adding one status for each requested extra error.
 */
#include "game_data/response_sets.hpp"

#include <utility>

#include "common/request_error.hpp"
#include "game_data/quota_error.hpp"

namespace developer_api {

using namespace openapi;

Responses game_data_response_set(Response success, std::initializer_list<GameDataError> extras) {
    Responses set = response_set(std::move(success));
    // Extras are applied in the given order with insert_or_assign, so a repeated extra rewrites
    // the same status. Forbidden and not_found both carry the RequestError body, and a value
    // outside the three cases adds nothing.
    for (GameDataError extra : extras) {
        switch (extra) {
            case GameDataError::forbidden:
                set.insert_or_assign("403", RequestError::response().response);
                break;
            case GameDataError::not_found:
                set.insert_or_assign("404", RequestError::response().response);
                break;
            case GameDataError::quota_exceeded:
                set.insert_or_assign("409", GameDataQuotaError::response().response);
                break;
        }
    }
    return set;
}

}  // namespace developer_api
