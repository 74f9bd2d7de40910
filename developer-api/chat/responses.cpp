/*
 * Builds the chat completion operation's answers: a named 200 response that offers two media
 * types, and a response set taken from the shared template with some statuses replaced. The
 * success response is built first because the set is seeded with its inner Response.
 */
#include "chat/responses.hpp"

#include <string>
#include <utility>

#include "chat/completion.hpp"
#include "chat/streaming.hpp"
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

NamedResponse ChatCompletionSuccessResponse::response() {
    Response success = openapi::response("");
    success.content.insert("application/json", media(ChatCompletion::schema(), ChatCompletion::example().to_json_value()));
    success.content.insert("text/event-stream", media(ref(SseStream::schema_name), JsonValue(kChatEventStreamExample)));
    return {"ChatCompletionSuccessResponse", std::move(success)};
}

namespace {

// A response whose body is any plain text.
Response plain_text_response(std::string description) {
    return openapi::response(std::move(description), "text/plain", media(string()));
}

}  // namespace

Responses chat_completion_responses() {
    Responses set = response_set(ChatCompletionSuccessResponse::response().response);
    // insert_or_assign replaces entries already put in by response_set: 400 is added, while 402
    // and 429 keep the standard descriptions (read through .description) but get a plain-text
    // string body instead of whatever the standard responses carry.
    set.insert_or_assign("400", plain_text_response("Bad request - invalid input provided"));
    set.insert_or_assign("402", plain_text_response(insufficient_credits_response().description));
    set.insert_or_assign("429", plain_text_response(too_many_requests_response().description));
    return set;
}

}  // namespace developer_api
