/*
 * Builds the AI-profile listing operation with no parameters and a single 200 status.
 */
#include "account/profiles_operations.hpp"

#include <utility>

namespace developer_api {

using namespace openapi;

Operation list_ai_profiles::operation() {
    Operation op;
    op.operationId = "list_ai_profiles";
    op.summary = "List AI config profiles";
    op.description =
        "Returns all AI config profiles configured by the player. Each profile includes a\n"
        "`base_url` that can be used directly as the API base URL. To use a profile, set\n"
        "your base URL to `http://127.0.0.1:<port>/<profile-name>/v1` (read the port from the `api.port` file).";

    Responses responses;
    // The body is an array of references to AiProfileListEntry, which the component registration
    // stores by that name; no error statuses are listed.
    responses.insert_or_assign("200", json_response("List of AI config profiles with base URLs",
                                                    array(ref(AiProfileListEntry::schema_name))));
    op.responses = std::move(responses);
    return op;
}

}  // namespace developer_api
