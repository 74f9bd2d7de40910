// The answers of the chat completion operation: the named success response
// (a JSON completion or an event stream) and the operation's response set.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The example body of the "text/event-stream" answer: three events, each a
// "data: " line and an empty line; the chunk objects keep their own key order.
inline constexpr std::string_view kChatEventStreamExample =
    "data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":{\"content\":"
    "\"Hello\"}}]}\n"
    "\n"
    "data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":{\"content\":"
    "\", how can I help you?\"}}]}\n"
    "\n"
    "data: [DONE]\n"
    "\n";

// The 200 answer: "application/json" with the completion object inline and the
// converted completion example, then "text/event-stream" with a reference to
// SseStream and the event-stream example; the description is empty.
struct ChatCompletionSuccessResponse {
    static NamedResponse response();
};

// The six statuses of the chat completion operation: 200 the success
// response; 400, 402 and 429 with a plain-text string body; 401 and 500 as in
// every response set.
openapi::Responses chat_completion_responses();

}  // namespace developer_api
