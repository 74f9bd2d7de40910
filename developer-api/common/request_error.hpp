// The shared error body, the empty response, and the response-set template
// that every operation with a response set follows.
#pragma once

#include <initializer_list>
#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"message": "..."}: the body of the error statuses.
struct RequestError {
    static constexpr std::string_view schema_name = "RequestError";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The same object inline under "application/json", with an empty description.
    static NamedResponse response();
};

// An empty description and no content.
struct EmptyResponse {
    static NamedResponse response();
};

// The standard statuses of a response set.
openapi::Response unauthorized_response();          // 401
openapi::Response insufficient_credits_response();  // 402, RequestError body
openapi::Response too_many_requests_response();     // 429
openapi::Response internal_error_response();        // 500

// The shorter statuses of the operations that declare their responses inline
// (sprites, 3D models): a description and no body. Their 500 is the one above.
openapi::Response plain_unauthenticated_response();        // 401
openapi::Response plain_insufficient_credits_response();   // 402

// A response set: the operation's 200, the four standard statuses, and each
// extra status (such as "400" or "404") answered with the RequestError
// response. Statuses come out in ascending text order.
openapi::Responses response_set(openapi::Response success,
                                std::initializer_list<std::string_view> extra_statuses = {});

}  // namespace developer_api
