/*
 * Builds the schemas and JSON values of chat messages. Role's schema is a string enum over
 * Role::texts, the same array to_json_value writes from. A content block is described as a oneOf
 * of two tagged variants, each an allOf of the block's record schema and an object fixing "type",
 * while to_json_value writes the tag and the block's field side by side in one object.
 * MessageContent is an untagged oneOf of a string and an array of ContentBlock references, and
 * Message joins role and content with the two optional tool fields.
 */
#include "chat/messages.hpp"

#include "common/enum_texts.hpp"
#include "common/json_fields.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::field_value;
using json_fields::insert_present;

// Taking the enum from texts keeps the schema's allowed values in step with what to_json_value
// writes.
Schema Role::schema() { return string().enum_values(enum_texts(texts)); }

Schema ImageUrl::schema() {
    return object()
        .required_property("url", string().description("The URL of the image (can be data URI or HTTP URL)"))
        .description("Image URL details");
}

JsonValue ImageUrl::to_json_value() const { return JsonValue::object({{"url", url}}); }

Schema TextContent::schema() {
    return object()
        .required_property("text", string().description("The text content"))
        .description("Text content block");
}

Schema ImageUrlContent::schema() {
    return object()
        .required_property("image_url", ref(ImageUrl::schema_name).description(
                                            "Inline image data, following the format: data:image/<format>;base64,<data>"))
        .description("Image URL content block");
}

namespace {

// One variant of a content block: the variant's record type together with an
// object that fixes its "type" tag, both under the variant's description.
Schema tagged_block(std::string_view component, const std::string& description, std::string_view tag) {
    // Example: for text this yields allOf [a ref to TextContent, an object requiring "type" with
    // enum ["text"]], with "Text content block" set both on the ref and on the whole.
    return all_of({ref(component).description(description),
                   object().required_property("type", string().enum_values({JsonValue(tag)}))})
        .description(description);
}

}  // namespace

Schema ContentBlock::schema() {
    return one_of({tagged_block(TextContent::schema_name, "Text content block", "text"),
                   tagged_block(ImageUrlContent::schema_name, "Image URL content block", "image_url")})
        .description("Content block for mixed content messages");
}

JsonValue ContentBlock::to_json_value() const {
    // get_if tests for the text alternative; the variant has only two alternatives, so otherwise
    // it holds the image block.
    if (const auto* text = std::get_if<TextContent>(&block))
        return JsonValue::object({{"type", "text"}, {"text", text->text}});
    const auto& image = std::get<ImageUrlContent>(block);
    return JsonValue::object({{"type", "image_url"}, {"image_url", image.image_url.to_json_value()}});
}

Schema MessageContent::schema() {
    return one_of({string().description("Simple text content (for backward compatibility)"),
                   array(ref(ContentBlock::schema_name)).description("Array of content blocks (text, images, etc.)")})
        .description("Message content that can be either a string or an array of content blocks");
}

JsonValue MessageContent::to_json_value() const {
    // A text is written as a bare JSON string; a list of blocks goes through field_value, and the
    // result carries no tag saying which form was used.
    if (const auto* text = std::get_if<std::string>(&value)) return JsonValue(*text);
    return field_value(std::get<std::vector<ContentBlock>>(value));
}

Schema Message::schema() {
    return object()
        .required_property("role", ref(Role::schema_name).description(
                                       "Role of the message, must be one of \"user\", \"assistant\", \"system\", "
                                       "\"developer\""))
        .required_property("content", ref(MessageContent::schema_name).description(
                                          "Content of the message - can be a string or array of content blocks"))
        .property("tool_call_id", string().nullable().description("Tool call ID, if the message is a tool call response"))
        .property("tool_calls", array(ref(ToolCall::schema_name)).nullable().description(
                                    "Tool calls, if the message is a tool call request"))
        .description("Message object");
}

JsonValue Message::to_json_value() const {
    // role and content are always written; the two optional fields are added only when present.
    JsonValue result = JsonValue::object({{"role", role.to_json_value()}, {"content", content.to_json_value()}});
    insert_present(result, "tool_call_id", tool_call_id);
    insert_present(result, "tool_calls", tool_calls);
    return result;
}

}  // namespace developer_api
