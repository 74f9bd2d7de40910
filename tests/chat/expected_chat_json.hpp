// Expected JSON texts of the chat area that several tests share: the
// components and the example values of the chat completion operation,
// written out by hand.
#pragma once

#include <string>
#include <string_view>

namespace chat_test {

// The ChatCompletion schema text, shared by the schema case, the named response and the 200
// response. Property keys are alphabetical. The optional usage is absent from required and is
// written as a oneOf of null and a reference that carries its own description.
inline constexpr std::string_view kChatCompletionSchemaJson = R"json(
{"type": "object", "description": "Chat completion response",
 "required": ["id", "object", "created", "model", "choices"],
 "properties": {
  "choices": {"type": "array", "items": {"$ref": "#/components/schemas/Choice"},
              "description": "A list of chat completion choices"},
  "created": {"type": "integer", "format": "int64",
              "description": "The Unix timestamp (in seconds) when the chat completion was created"},
  "id": {"type": "string", "description": "Unique identifier for the chat completion"},
  "model": {"type": "string", "description": "The model used for the chat completion"},
  "object": {"type": "string", "description": "The object type, which is always \"chat.completion\""},
  "usage": {"oneOf": [{"type": "null"},
                      {"$ref": "#/components/schemas/Usage",
                       "description": "Usage statistics for the completion request"}]}}}
)json";

// The stored completion example, whose usage satisfies 25 + 6 = 31. Keys are alphabetical at every
// level, so the expected order is fixed by this text.
inline constexpr std::string_view kCompletionExampleJson = R"json(
{"choices": [{"finish_reason": "stop", "index": 0,
              "message": {"content": "Hello, how can I help you?", "role": "assistant"}}],
 "created": 1677648672, "id": "chatcmpl-123", "model": "gpt-3.5-turbo", "object": "chat.completion",
 "usage": {"completion_tokens": 6, "prompt_tokens": 25, "total_tokens": 31}}
)json";

// Only messages and stream appear, so the request's other optional fields must be left out of the
// written JSON.
inline constexpr std::string_view kExample1TextJson = R"json(
{"messages": [{"content": "You are an entertaining assistant who tries to make jokes.", "role": "system"},
              {"content": "Hello, how are you doing today?", "role": "user"}],
 "stream": false}
)json";

// The image request with its data URL put in.
inline std::string example_2_image_json(std::string_view data_url) {
    // The text is split at the quotes of "url" and the data URL is inserted between them without
    // escaping. The caller must therefore pass a URL free of quotes and backslashes.
    return std::string(R"json(
{"messages": [{"content": "You are a meticulous game art critic who scrutinizes every pixel and never overlooks a single detail.",
               "role": "system"},
              {"content": [{"text": "What is in this image?", "type": "text"},
                           {"image_url": {"url": ")json") +
           std::string(data_url) + R"json("}, "type": "image_url"}],
               "role": "user"}],
 "stream": false}
)json";
}

// The tool message answers the earlier call through tool_call_id "call_1", matching that call's
// id, and arguments is an escaped JSON string. The temperature 0.699999988079071 is 0.7 held as a
// single-precision float and printed at double precision, consistent with the schema's float
// format.
inline constexpr std::string_view kExample3ToolCallJson = R"json(
{"max_tokens": 1000,
 "messages": [
  {"content": "You are a helpful assistant that can access weather information and perform calculations. Always use the provided tools when appropriate.",
   "role": "system"},
  {"content": "What's 15 * 23?", "role": "user"},
  {"content": "I'll calculate 15 * 23 for you.", "role": "assistant",
   "tool_calls": [{"function": {"arguments": "{\"operation\": \"multiply\", \"a\": 15, \"b\": 23}", "name": "calculate"},
                   "id": "call_1", "type": "function"}]},
  {"content": "{\"result\": 345}", "role": "tool", "tool_call_id": "call_1"},
  {"content": "15 * 23 = 345", "role": "assistant"},
  {"content": "Great! Now what's the weather like in San Francisco?", "role": "user"}],
 "stream": false,
 "temperature": 0.699999988079071,
 "tool_choice": "auto",
 "tools": [
  {"function": {"description": "Get the current weather for a specific location", "name": "get_weather",
                "parameters": {"properties": {
                                 "location": {"description": "The city and state/country, e.g. 'San Francisco, CA'",
                                              "type": "string"},
                                 "unit": {"description": "Temperature unit", "enum": ["celsius", "fahrenheit"],
                                          "type": "string"}},
                               "required": ["location"], "type": "object"}},
   "type": "function"},
  {"function": {"description": "Perform mathematical calculations", "name": "calculate",
                "parameters": {"properties": {
                                 "a": {"description": "First number", "type": "number"},
                                 "b": {"description": "Second number", "type": "number"},
                                 "operation": {"description": "The mathematical operation to perform",
                                               "enum": ["add", "subtract", "multiply", "divide"], "type": "string"}},
                               "required": ["operation", "a", "b"], "type": "object"}},
   "type": "function"}]}
)json";

}  // namespace chat_test
