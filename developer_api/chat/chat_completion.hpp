// POST /chat/completions: a chat completion, answered as JSON or as an event stream.
#pragma once

#include <string_view>

#include "chat/request.hpp"
#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

struct chat_completion {
    static constexpr std::string_view path = "/chat/completions";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::chat;

    // The operation id, the request body with its three named examples, and
    // the six statuses of the response set.
    static openapi::Operation operation();
    static openapi::Responses responses();
    // The request body's type, then the types that it refers to.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<ChatCompletionRequest>(list); }
};

}  // namespace developer_api
