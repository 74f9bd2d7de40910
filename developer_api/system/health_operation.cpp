/*
 * Builds the health operation, whose responses come from the shared response set around the Health
 * type's success answer.
 */
#include "system/health_operation.hpp"

#include "common/request_error.hpp"
#include "system/health.hpp"

namespace developer_api {

openapi::Operation health::operation() {
    openapi::Operation op;
    op.responses = responses();
    op.operationId = "health";
    op.summary = "Get health status";
    op.description =
        "If the server is healthy, it will return the client version. When healthy you\n"
        "can expect the server to be able to handle requests.";
    return op;
}

// No extra status codes are passed, unlike the video operations, which add 400, 403 or 404.
openapi::Responses health::responses() { return response_set(Health::response().response); }

}  // namespace developer_api
