/*
 * Builds the two account operations. Each operation() takes its statuses from its own responses(),
 * so the operation and any caller of responses() see the same set.
 */
#include "account/account_operations.hpp"

#include <optional>
#include <vector>

#include "account/joules.hpp"
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Responses login_to_web::responses() { return response_set(WebApiToken::response().response, {"404"}); }

Operation login_to_web::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "login_to_web";
    op.summary = "Login the user to game for web api access";
    op.description = "Returns the short-lived web API credentials for a game.";
    // game_client_id is the only parameter: a required path string with no description, matching
    // the {game_client_id} segment of the path.
    op.parameters =
        std::vector<Parameter>{parameter("game_client_id", ParameterLocation::Path, std::nullopt, true, string())};
    return op;
}

Responses get_joules::responses() { return response_set(Joules::response().response); }

Operation get_joules::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "get_joules";
    op.summary = "Get user joules";
    op.description =
        "Returns the user's current joule balance and patron tier information.\n"
        "Joules are converted from raw amounts (divided by 10,000).\n"
        "The patron tier indicates the user's subscription level or empty string if not a patron.";
    // No parameters are set, so the operation lists none.
    return op;
}

}  // namespace developer_api
