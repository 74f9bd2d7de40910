/*
 * Pins every chat component schema to exact JSON text, checks that multi-line descriptions keep
 * raw line feeds, and checks which named schemas each collector appends and in what order.
 * schema_cases is the one table of expected schemas. The collector test looks entries up by name,
 * so collected pairs are compared against the same schemas as the component test. The last test
 * covers the named response ChatCompletion, which wraps that schema inline.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "chat/chat_completion.hpp"
#include "chat/completion.hpp"
#include "chat/messages.hpp"
#include "chat/request.hpp"
#include "chat/streaming.hpp"
#include "chat/tools.hpp"
#include "chat/expected_chat_json.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

using test_support::SchemaCase;
using test_support::schema_case;

// The table is built once in a function-local static and returned by reference, so every test
// reads the same table.
const std::vector<SchemaCase>& schema_cases() {
    // Each case pairs a type with its component name and expected JSON. An optional plain field
    // appears as a type list with null, while an optional reference appears as a oneOf with null.
    // response_format has only a description, so any value fits. ContentBlock wraps each variant
    // in an allOf that adds a required one-value type enum. Tool's type is fixed by a pattern.
    static const std::vector<SchemaCase> cases = {
        schema_case<ChatCompletionRequest>("ChatCompletionRequest", R"json(
{"type": "object", "description": "Chat completion request", "required": ["messages"],
 "properties": {
  "max_tokens": {"type": ["integer", "null"], "format": "int32",
                 "description": "The maximum number of tokens to generate in the completion"},
  "messages": {"type": "array", "items": {"$ref": "#/components/schemas/Message"},
               "description": "Messages to complete"},
  "response_format": {"description": "Controls the output format of the model response.\nSet to {\"type\": \"json_object\"} for unstructured JSON output.\nSet to {\"type\": \"json_schema\", \"json_schema\": {...}} for schema-validated JSON output."},
  "stream": {"type": ["boolean", "null"],
             "description": "Whether to stream the response (used for documentation, actual streaming determined by endpoint)"},
  "temperature": {"type": ["number", "null"], "format": "float",
                  "description": "What sampling temperature to use, between 0 and 2.\nHigher values like 0.8 will make the output more random, while lower values like 0.2 will make it more focused and deterministic."},
  "tool_choice": {"type": ["string", "null"], "description": "Controls how the model uses tools"},
  "tools": {"type": ["array", "null"], "items": {"$ref": "#/components/schemas/Tool"},
            "description": "Optional tools the model may call"}}}
)json"),
        schema_case<Message>("Message", R"json(
{"type": "object", "description": "Message object", "required": ["role", "content"],
 "properties": {
  "content": {"$ref": "#/components/schemas/MessageContent",
              "description": "Content of the message - can be a string or array of content blocks"},
  "role": {"$ref": "#/components/schemas/Role",
           "description": "Role of the message, must be one of \"user\", \"assistant\", \"system\", \"developer\""},
  "tool_call_id": {"type": ["string", "null"], "description": "Tool call ID, if the message is a tool call response"},
  "tool_calls": {"type": ["array", "null"], "items": {"$ref": "#/components/schemas/ToolCall"},
                 "description": "Tool calls, if the message is a tool call request"}}}
)json"),
        schema_case<Role>("Role", R"json(
{"type": "string", "enum": ["user", "assistant", "system", "developer", "tool"]}
)json"),
        schema_case<MessageContent>("MessageContent", R"json(
{"oneOf": [{"type": "string", "description": "Simple text content (for backward compatibility)"},
           {"type": "array", "items": {"$ref": "#/components/schemas/ContentBlock"},
            "description": "Array of content blocks (text, images, etc.)"}],
 "description": "Message content that can be either a string or an array of content blocks"}
)json"),
        schema_case<ContentBlock>("ContentBlock", R"json(
{"oneOf": [
  {"allOf": [{"$ref": "#/components/schemas/TextContent", "description": "Text content block"},
             {"type": "object", "required": ["type"], "properties": {"type": {"type": "string", "enum": ["text"]}}}],
   "description": "Text content block"},
  {"allOf": [{"$ref": "#/components/schemas/ImageUrlContent", "description": "Image URL content block"},
             {"type": "object", "required": ["type"],
              "properties": {"type": {"type": "string", "enum": ["image_url"]}}}],
   "description": "Image URL content block"}],
 "description": "Content block for mixed content messages"}
)json"),
        schema_case<TextContent>("TextContent", R"json(
{"type": "object", "description": "Text content block", "required": ["text"],
 "properties": {"text": {"type": "string", "description": "The text content"}}}
)json"),
        schema_case<ImageUrlContent>("ImageUrlContent", R"json(
{"type": "object", "description": "Image URL content block", "required": ["image_url"],
 "properties": {"image_url": {"$ref": "#/components/schemas/ImageUrl",
   "description": "Inline image data, following the format: data:image/<format>;base64,<data>"}}}
)json"),
        schema_case<ImageUrl>("ImageUrl", R"json(
{"type": "object", "description": "Image URL details", "required": ["url"],
 "properties": {"url": {"type": "string", "description": "The URL of the image (can be data URI or HTTP URL)"}}}
)json"),
        schema_case<Tool>("Tool", R"json(
{"type": "object", "description": "Tool that can be called by the model", "required": ["type", "function"],
 "properties": {
  "function": {"$ref": "#/components/schemas/Function", "description": "Function definition"},
  "type": {"type": "string", "description": "Type of the tool, currently only \"function\" is supported",
           "pattern": "^(function)$"}}}
)json"),
        schema_case<Function>("Function", R"json(
{"type": "object", "description": "Function definition for a tool", "required": ["name", "description"],
 "properties": {
  "description": {"type": "string", "description": "Description of what the function does"},
  "name": {"type": "string", "description": "The name of the function"},
  "parameters": {"oneOf": [{"type": "null"},
                           {"$ref": "#/components/schemas/Parameters",
                            "description": "Parameters the function accepts"}]}}}
)json"),
        schema_case<Parameters>("Parameters", R"json(
{"type": "object", "description": "Parameters for a function, matching the Go structure", "required": ["type"],
 "properties": {
  "properties": {"type": "object", "description": "Properties of the parameters",
                 "additionalProperties": {"$ref": "#/components/schemas/Property"},
                 "propertyNames": {"type": "string"}},
  "required": {"type": ["array", "null"], "items": {"type": "string"}, "description": "List of required properties"},
  "type": {"type": "string", "description": "Type of the parameters object"}}}
)json"),
        schema_case<Property>("Property", R"json(
{"type": "object", "description": "Property definition for parameters, supporting arbitrary JSON objects",
 "additionalProperties": {"description": "Arbitrary JSON object containing property definition"}}
)json"),
        schema_case<ToolCall>("ToolCall", R"json(
{"type": "object", "description": "Tool call by the model", "required": ["function"],
 "properties": {
  "function": {"$ref": "#/components/schemas/FunctionCall", "description": "Function call details"},
  "id": {"type": ["string", "null"], "description": "Unique ID for this tool call"},
  "index": {"type": ["integer", "null"], "format": "int32",
            "description": "The index of this tool call in the array (only present in streaming responses)"},
  "type": {"type": ["string", "null"],
           "description": "Type of the tool call, currently only \"function\" is supported"}}}
)json"),
        schema_case<FunctionCall>("FunctionCall", R"json(
{"type": "object", "description": "Function call by the model", "required": ["name", "arguments"],
 "properties": {
  "arguments": {"type": "string", "description": "The arguments to pass to the function, JSON encoded"},
  "name": {"type": "string", "description": "The name of the function to call"}}}
)json"),
        schema_case<ChatCompletion>("ChatCompletion", chat_test::kChatCompletionSchemaJson),
        schema_case<Choice>("Choice", R"json(
{"type": "object", "description": "Choice in the chat completion response",
 "required": ["index", "message", "finish_reason"],
 "properties": {
  "finish_reason": {"type": "string", "description": "The reason the model stopped generating tokens"},
  "index": {"type": "integer", "format": "int32", "description": "The index of the choice in the list of choices"},
  "message": {"$ref": "#/components/schemas/AssistantMessage", "description": "The message generated by the model"}}}
)json"),
        schema_case<Usage>("Usage", R"json(
{"type": "object", "description": "Usage statistics for the completion request",
 "required": ["prompt_tokens", "completion_tokens", "total_tokens"],
 "properties": {
  "completion_tokens": {"type": "integer", "format": "int64",
                        "description": "Number of tokens in the generated completion"},
  "prompt_tokens": {"type": "integer", "format": "int64", "description": "Number of tokens in the input"},
  "total_tokens": {"type": "integer", "format": "int64",
                   "description": "Total number of tokens used (prompt + completion)"}}}
)json"),
        schema_case<AssistantMessage>("AssistantMessage", R"json(
{"type": "object", "description": "Assistant message in the response", "required": ["role"],
 "properties": {
  "content": {"type": ["string", "null"], "description": "The content of the message"},
  "role": {"$ref": "#/components/schemas/Role",
           "description": "The role of the message author (always \"assistant\" for responses)"},
  "tool_calls": {"type": ["array", "null"], "items": {"$ref": "#/components/schemas/ToolCall"},
                 "description": "Tool calls made by the model, if any"}}}
)json"),
        schema_case<SseStream>("SseStream", R"json(
{"type": "string", "description": "Server-Sent Events stream of chat completion chunks"}
)json"),
        schema_case<Chunk>("Chunk", R"json(
{"type": "object",
 "description": "Chunk for streaming responses from Trellisgate\n\nThis struct represents chunks received from the Trellisgate gRPC API.\nEach chunk contains raw data that should be written to the HTTP response as \"data: {raw}\"\nWhen done=true, this indicates the final chunk and the connection should be closed.",
 "required": ["raw", "done"],
 "properties": {
  "done": {"type": "boolean", "description": "Whether this is the final chunk - when true, close the connection"},
  "raw": {"type": "string", "description": "Raw data to be sent in the SSE stream as \"data: {raw}\""}}}
)json"),
    };
    // The reference stays valid for the whole run because the table is static.
    return cases;
}

TEST(ChatSchemas, EachComponentIsWrittenExactly) {
    // Twenty matches the components listed in document_test, so a new chat schema needs a case
    // here as well.
    ASSERT_EQ(schema_cases().size(), 20u);
    // Also: two calls build equal schemas.
    test_support::expect_schemas_written_exactly(schema_cases());
}

TEST(ChatSchemas, MultiLineDescriptionsHoldBareLineFeeds) {
    // Builds a fresh schema and walks down to the temperature property; both levels must hold the
    // object form for as<> to apply.
    const openapi::Schema request = ChatCompletionRequest::schema();
    const auto& temperature =
        request.as<openapi::ObjectSchema>().properties.at("temperature").as<openapi::ObjectSchema>();
    // The \n in the description is a real line feed, not a backslash followed by n.
    EXPECT_EQ(*temperature.description,
              "What sampling temperature to use, between 0 and 2.\n"
              "Higher values like 0.8 will make the output more random, while lower values like 0.2 will make it "
              "more focused and deterministic.");
    const openapi::Schema chunk_schema = Chunk::schema();
    const auto& chunk = chunk_schema.as<openapi::ObjectSchema>();
    // A paragraph break is kept as two line feeds, and no trailing line feed remains.
    EXPECT_TRUE(chunk.description->starts_with("Chunk for streaming responses from Trellisgate\n\nThis struct"));
    EXPECT_FALSE(chunk.description->ends_with("\n"));
}

// ---------------------------------------------------------------------------
// Collectors


TEST(ChatCollectors, AppendTheirPairsInDeclarationOrderThenRecurse) {
    // Each collector first appends the schemas its own fields refer to, in field order, then
    // recurses into each in that order. For example, ChatCompletionRequest appends Message and
    // Tool, then Message's list (Role through FunctionCall), then Tool's list (Function,
    // Parameters, Property). The operation's list is the request's list preceded by
    // ChatCompletionRequest and holds no response schema. Leaf types append nothing.
    const std::vector<test_support::CollectorCase> cases = {
        {"ChatCompletionRequest", &ChatCompletionRequest::collect_schemas,
         {"Message", "Tool", "Role", "MessageContent", "ToolCall", "ContentBlock", "TextContent", "ImageUrlContent",
          "ImageUrl", "FunctionCall", "Function", "Parameters", "Property"}},
        {"chat_completion", &chat_completion::collect_schemas,
         {"ChatCompletionRequest", "Message", "Tool", "Role", "MessageContent", "ToolCall", "ContentBlock",
          "TextContent", "ImageUrlContent", "ImageUrl", "FunctionCall", "Function", "Parameters", "Property"}},
        {"Message", &Message::collect_schemas,
         {"Role", "MessageContent", "ToolCall", "ContentBlock", "TextContent", "ImageUrlContent", "ImageUrl",
          "FunctionCall"}},
        {"MessageContent", &MessageContent::collect_schemas,
         {"ContentBlock", "TextContent", "ImageUrlContent", "ImageUrl"}},
        {"ContentBlock", &ContentBlock::collect_schemas, {"TextContent", "ImageUrlContent", "ImageUrl"}},
        {"ImageUrlContent", &ImageUrlContent::collect_schemas, {"ImageUrl"}},
        {"Tool", &Tool::collect_schemas, {"Function", "Parameters", "Property"}},
        {"Function", &Function::collect_schemas, {"Parameters", "Property"}},
        {"Parameters", &Parameters::collect_schemas, {"Property"}},
        {"ToolCall", &ToolCall::collect_schemas, {"FunctionCall"}},
        {"ChatCompletion", &ChatCompletion::collect_schemas,
         {"Choice", "Usage", "AssistantMessage", "Role", "ToolCall", "FunctionCall"}},
        {"Choice", &Choice::collect_schemas, {"AssistantMessage", "Role", "ToolCall", "FunctionCall"}},
        {"AssistantMessage", &AssistantMessage::collect_schemas, {"Role", "ToolCall", "FunctionCall"}},
        {"Role", &Role::collect_schemas, {}},
        {"TextContent", &TextContent::collect_schemas, {}},
        {"ImageUrl", &ImageUrl::collect_schemas, {}},
        {"FunctionCall", &FunctionCall::collect_schemas, {}},
        {"Property", &Property::collect_schemas, {}},
        {"Usage", &Usage::collect_schemas, {}},
        {"SseStream", &SseStream::collect_schemas, {}},
        {"Chunk", &Chunk::collect_schemas, {}},
    };

    // Each collected pair must carry the listed name and the schema that schema_cases holds under
    // that name.
    test_support::expect_collectors_give(cases, test_support::schemas_by_name(schema_cases()));
}

TEST(ChatCollectors, AppendAfterWhatTheListAlreadyHolds) {
    // Collectors only append: a second call adds FunctionCall again instead of skipping names
    // already in the list.
    NamedSchemaList list;
    ToolCall::collect_schemas(list);
    ToolCall::collect_schemas(list);
    EXPECT_EQ(test_support::names_of(list), (std::vector<std::string>{"FunctionCall", "FunctionCall"}));
}

// ---------------------------------------------------------------------------
// The named response "ChatCompletion"

TEST(ChatCompletionNamedResponse, CarriesTheCompletionObjectInline) {
    const NamedResponse named = ChatCompletion::response();
    // Unlike the success response, this named response carries a description and embeds the schema
    // inline rather than by reference.
    EXPECT_EQ(named.name, "ChatCompletion");
    EXPECT_EQ(compact(openapi::to_json(named.response)),
              compact(R"json({"description": "Chat completion response", "content": {"application/json": {"schema": )json") +
                  compact(chat_test::kChatCompletionSchemaJson) + "}}}");
    ASSERT_EQ(named.response.content.size(), 1u);
    // find returns a pointer that is null when the media type is absent, so the assertion guards
    // the dereference below.
    const openapi::MediaType* json = named.response.content.find("application/json");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(*json->schema, ChatCompletion::schema());
    // This response has no example, unlike the 200 response built from the same schema.
    EXPECT_FALSE(json->example.has_value());
}

}  // namespace
