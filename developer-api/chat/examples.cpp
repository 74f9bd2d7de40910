// The four stored example values of the chat area. Each is built on its first
// use (a function-local static: built once, also if several threads asked at
// once) and then kept, unchanged, until the program exits.
#include <initializer_list>
#include <string>
#include <vector>

#include "chat/completion.hpp"
#include "chat/example_image.hpp"
#include "chat/request.hpp"

namespace developer_api {

using openapi::JsonValue;

namespace {

// A system prompt then one user turn. stream is set to false explicitly, so it is present and
// written; every field not named keeps std::nullopt and is left out of the example's JSON.
ChatCompletionRequest build_example_1_text() {
    return {
        .messages = {{.role = Role::system, .content = "You are an entertaining assistant who tries to make jokes."},
                     {.role = Role::user, .content = "Hello, how are you doing today?"}},
        .stream = false,
    };
}

ChatCompletionRequest build_example_2_image() {
    // The base64 text is prefixed into a data URL, the form the image block's description asks
    // for; it is converted to std::string first because the text arrives as a string_view, which
    // operator+ with a string literal does not accept.
    const std::string data_url = "data:image/jpeg;base64," + std::string(example_image_base64());
    // The user content is a vector of one text block and one image block, so MessageContent holds
    // its array alternative and is written as a JSON array instead of a string.
    return {
        .messages = {{.role = Role::system,
                      .content = "You are a meticulous game art critic who scrutinizes every pixel and never "
                                 "overlooks a single detail."},
                     {.role = Role::user,
                      .content = std::vector<ContentBlock>{TextContent{"What is in this image?"},
                                                           ImageUrlContent{ImageUrl{data_url}}}}},
        .stream = false,
    };
}

// A parameter definition of a plain type with its description.
Property parameter(const char* type, const char* description) {
    // The definition is an object of two entries, "type" and "description", e.g. {"type":
    // "number", "description": "First number"} for the calculator's a.
    return {.entries = {{"type", type}, {"description", description}}};
}

// A string parameter restricted to the given values.
Property enum_parameter(const char* description, std::initializer_list<JsonValue> values) {
    // The allowed values become a JSON array under "enum", e.g. ["celsius", "fahrenheit"] for the
    // unit.
    return {.entries = {{"type", "string"}, {"enum", JsonValue::array(values)}, {"description", description}}};
}

// Replays one finished tool round before a new question: the assistant's message carries the call
// call_1, the tool message answers with the same id in tool_call_id, which ties the result 345 (15
// * 23) to that call, and the last user turn asks something only get_weather could answer.
ChatCompletionRequest build_example_3_tool_call() {
    Tool get_weather{
        .type = "function",
        .function = {.name = "get_weather",
                     .description = "Get the current weather for a specific location",
                     .parameters = Parameters{
                         .type = "object",
                         .properties = {{"location", parameter("string", "The city and state/country, e.g. "
                                                                         "'San Francisco, CA'")},
                                        {"unit", enum_parameter("Temperature unit", {"celsius", "fahrenheit"})}},
                         .required = std::vector<std::string>{"location"},
                     }},
    };
    Tool calculate{
        .type = "function",
        .function = {.name = "calculate",
                     .description = "Perform mathematical calculations",
                     .parameters = Parameters{
                         .type = "object",
                         .properties = {{"operation", enum_parameter("The mathematical operation to perform",
                                                                     {"add", "subtract", "multiply", "divide"})},
                                        {"a", parameter("number", "First number")},
                                        {"b", parameter("number", "Second number")}},
                         .required = std::vector<std::string>{"operation", "a", "b"},
                     }},
    };
    // arguments holds the call's arguments as JSON text inside a string, not as a nested object.
    ToolCall calculation{
        .id = "call_1",
        .type = "function",
        .function = {.name = "calculate", .arguments = "{\"operation\": \"multiply\", \"a\": 15, \"b\": 23}"},
    };
    // Besides messages, this example sets tools, tool_choice, stream, max_tokens and temperature,
    // so it writes every optional field except response_format; 0.7f widened to double is not
    // exactly 0.7.
    return {
        .messages = {{.role = Role::system,
                      .content = "You are a helpful assistant that can access weather information and perform "
                                 "calculations. Always use the provided tools when appropriate."},
                     {.role = Role::user, .content = "What's 15 * 23?"},
                     {.role = Role::assistant,
                      .content = "I'll calculate 15 * 23 for you.",
                      .tool_calls = std::vector<ToolCall>{calculation}},
                     {.role = Role::tool, .content = "{\"result\": 345}", .tool_call_id = "call_1"},
                     {.role = Role::assistant, .content = "15 * 23 = 345"},
                     {.role = Role::user, .content = "Great! Now what's the weather like in San Francisco?"}},
        .tools = std::vector<Tool>{get_weather, calculate},
        .tool_choice = "auto",
        .stream = false,
        .max_tokens = 1000,
        .temperature = 0.7f,
    };
}

// The usage figures are consistent: 25 prompt tokens plus 6 completion tokens make total_tokens
// 31.
ChatCompletion build_completion_example() {
    return {
        .id = "chatcmpl-123",
        .object = "chat.completion",
        .created = 1677648672,
        .model = "gpt-3.5-turbo",
        .choices = {{.index = 0,
                     .message = {.role = Role::assistant, .content = "Hello, how can I help you?"},
                     .finish_reason = "stop"}},
        .usage = Usage{.prompt_tokens = 25, .completion_tokens = 6, .total_tokens = 31},
    };
}

}  // namespace

const ChatCompletionRequest& ChatCompletionRequest::example_1_text() {
    // A function-local static is initialised once, on the first call, and the returned reference
    // stays valid for the rest of the program.
    static const ChatCompletionRequest value = build_example_1_text();
    return value;
}

const ChatCompletionRequest& ChatCompletionRequest::example_2_image() {
    static const ChatCompletionRequest value = build_example_2_image();
    return value;
}

const ChatCompletionRequest& ChatCompletionRequest::example_3_tool_call() {
    static const ChatCompletionRequest value = build_example_3_tool_call();
    return value;
}

// Same pattern as the request examples: built by build_completion_example on first use and shared
// by every later caller.
const ChatCompletion& ChatCompletion::example() {
    static const ChatCompletion value = build_completion_example();
    return value;
}

}  // namespace developer_api
