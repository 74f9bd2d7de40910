/*
 * Defines the shared error body and the standard status responses, and assembles them into the
 * response-set template. Each extra status gets the RequestError response with its schema inline.
 */
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Schema RequestError::schema() {
    return object().required_property("message", string().description("Error message"));
}

NamedResponse RequestError::response() {
    // The schema is carried inline here, whereas the 402 response refers to it by schema_name.
    return {"RequestError", json_response("", schema())};
}

NamedResponse EmptyResponse::response() { return {"EmptyResponse", Response{}}; }

Response unauthorized_response() { return openapi::response("The user must be authenticated in the Quorvex App."); }

Response insufficient_credits_response() {
    return json_response("Insufficient credits to complete the request.", ref(RequestError::schema_name));
}

Response too_many_requests_response() { return openapi::response("Too many requests have been made to the server."); }

Response internal_error_response() { return openapi::response("Internal server error"); }

Response plain_unauthenticated_response() { return openapi::response("Unauthenticated"); }

Response plain_insufficient_credits_response() { return openapi::response("Insufficient credits"); }

Responses response_set(Response success, std::initializer_list<std::string_view> extra_statuses) {
    Responses set;
    // Every status goes in through insert_or_assign, so an extra status that repeats a standard
    // one replaces it: extras {"400","402"} leave 402 answered by the inline RequestError
    // response.
    set.insert_or_assign("200", std::move(success));
    set.insert_or_assign("401", unauthorized_response());
    set.insert_or_assign("402", insufficient_credits_response());
    set.insert_or_assign("429", too_many_requests_response());
    set.insert_or_assign("500", internal_error_response());
    for (std::string_view status : extra_statuses)
        set.insert_or_assign(std::string(status), RequestError::response().response);
    return set;
}

}  // namespace developer_api
