// The request body of the chat completion operation: a typed value with its
// JSON conversion, a named schema type, and the three stored request examples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chat/messages.hpp"
#include "chat/tools.hpp"
#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

struct ChatCompletionRequest {
    std::vector<Message> messages;
    std::optional<std::vector<Tool>> tools = std::nullopt;
    std::optional<std::string> tool_choice = std::nullopt;
    std::optional<bool> stream = std::nullopt;
    std::optional<std::int32_t> max_tokens = std::nullopt;
    std::optional<float> temperature = std::nullopt;
    std::optional<openapi::JsonValue> response_format = std::nullopt;

    static constexpr std::string_view schema_name = "ChatCompletionRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Message, Tool>(list); }

    // Every absent optional field is left out; the temperature is widened to
    // double (a NaN or an infinity becomes null).
    openapi::JsonValue to_json_value() const;

    // The stored request examples, each built on its first use and kept, unchanged,
    // until the program exits.
    static const ChatCompletionRequest& example_1_text();
    static const ChatCompletionRequest& example_2_image();
    static const ChatCompletionRequest& example_3_tool_call();
};

}  // namespace developer_api
