// The messages of a chat request: the role, the content as a text or as a list
// of text and image blocks, and the message itself; each a typed value with
// its JSON conversion and a named schema type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "chat/tools.hpp"
#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

// Who speaks in a message. Written as its lower-case name.
struct Role {
    enum Value : std::uint8_t { user, assistant, system, developer, tool };
    // The variants' texts in variant order: the same text in requests and in
    // answers.
    static constexpr std::array<std::string_view, 5> texts = {"user", "assistant", "system", "developer", "tool"};
    Value value;

    constexpr Role(Value v) : value(v) {}
    friend constexpr bool operator==(Role, Role) = default;

    static constexpr std::string_view schema_name = "Role";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    std::string_view text() const { return texts.at(value); }
    openapi::JsonValue to_json_value() const { return openapi::JsonValue(text()); }
};

// An image given by a data URL (data:image/<format>;base64,<data>) or an HTTP URL.
struct ImageUrl {
    std::string url;

    static constexpr std::string_view schema_name = "ImageUrl";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    openapi::JsonValue to_json_value() const;
};

struct TextContent {
    std::string text;

    static constexpr std::string_view schema_name = "TextContent";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

struct ImageUrlContent {
    ImageUrl image_url;

    static constexpr std::string_view schema_name = "ImageUrlContent";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ImageUrl>(list); }
};

// One block of mixed content: a text block (tag "text") or an image block
// (tag "image_url"). Written as one object holding "type" with the tag beside
// the block's own field.
struct ContentBlock {
    std::variant<TextContent, ImageUrlContent> block;

    ContentBlock(TextContent text) : block(std::move(text)) {}
    ContentBlock(ImageUrlContent image) : block(std::move(image)) {}

    static constexpr std::string_view schema_name = "ContentBlock";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) {
        collect_referenced<TextContent, ImageUrlContent>(list);
    }

    openapi::JsonValue to_json_value() const;
};

// The content of a message: a text, or a list of content blocks. Written as a
// JSON string or a JSON array, without a tag.
struct MessageContent {
    std::variant<std::string, std::vector<ContentBlock>> value;

    MessageContent(std::string text) : value(std::move(text)) {}
    MessageContent(const char* text) : value(std::string(text)) {}
    MessageContent(std::vector<ContentBlock> blocks) : value(std::move(blocks)) {}

    static constexpr std::string_view schema_name = "MessageContent";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ContentBlock>(list); }

    openapi::JsonValue to_json_value() const;
};

// One message of a chat request.
struct Message {
    Role role;
    MessageContent content;
    std::optional<std::string> tool_call_id = std::nullopt;
    std::optional<std::vector<ToolCall>> tool_calls = std::nullopt;

    static constexpr std::string_view schema_name = "Message";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) {
        collect_referenced<Role, MessageContent, ToolCall>(list);
    }

    // Absent tool_call_id and tool_calls are left out.
    openapi::JsonValue to_json_value() const;
};

}  // namespace developer_api
