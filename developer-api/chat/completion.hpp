// The answer of a chat completion: token usage, the assistant's message, the
// choices and the completion itself; each a typed value with its JSON
// conversion and a named schema type. ChatCompletion is also a named response
// and keeps the stored completion example.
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

struct Usage {
    std::int64_t prompt_tokens = 0;
    std::int64_t completion_tokens = 0;
    std::int64_t total_tokens = 0;

    static constexpr std::string_view schema_name = "Usage";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    openapi::JsonValue to_json_value() const;
};

// The model's message inside a choice.
struct AssistantMessage {
    Role role = Role::assistant;
    std::optional<std::string> content = std::nullopt;
    std::optional<std::vector<ToolCall>> tool_calls = std::nullopt;

    static constexpr std::string_view schema_name = "AssistantMessage";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Role, ToolCall>(list); }

    // Absent content and tool_calls are left out; present empty ones are written.
    openapi::JsonValue to_json_value() const;
};

struct Choice {
    std::int32_t index = 0;
    AssistantMessage message;
    std::string finish_reason;

    static constexpr std::string_view schema_name = "Choice";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<AssistantMessage>(list); }

    openapi::JsonValue to_json_value() const;
};

struct ChatCompletion {
    std::string id;
    std::string object;
    std::int64_t created = 0;  // Unix time in seconds
    std::string model;
    std::vector<Choice> choices;
    std::optional<Usage> usage = std::nullopt;

    static constexpr std::string_view schema_name = "ChatCompletion";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Choice, Usage>(list); }

    // The named response "ChatCompletion": the completion object inline as
    // its JSON body.
    static NamedResponse response();

    // An absent usage is left out.
    openapi::JsonValue to_json_value() const;

    // The stored completion example, built on its first use and kept,
    // unchanged, until the program exits.
    static const ChatCompletion& example();
};

}  // namespace developer_api
