/*
 * Builds the chat completion operation from the request schema by reference, three request
 * examples and the shared chat response set.
 */
#include "chat/chat_completion.hpp"

#include "chat/responses.hpp"

namespace developer_api {

using namespace openapi;

Responses chat_completion::responses() { return chat_completion_responses(); }

Operation chat_completion::operation() {
    // The body refers to ChatCompletionRequest by name, and each example is converted to plain
    // JSON with to_json_value() before it is attached under its own key.
    MediaType body = media(ref(ChatCompletionRequest::schema_name));
    body.examples.insert_or_assign("1_text", example_value(ChatCompletionRequest::example_1_text().to_json_value()));
    body.examples.insert_or_assign("2_image", example_value(ChatCompletionRequest::example_2_image().to_json_value()));
    body.examples.insert_or_assign("3_tool_call",
                                   example_value(ChatCompletionRequest::example_3_tool_call().to_json_value()));

    Operation result;
    result.operationId = "chat_completion";
    result.requestBody = request_body("application/json", std::move(body));
    result.responses = responses();
    return result;
}

}  // namespace developer_api
