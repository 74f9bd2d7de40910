/*
 * Tests how the chat request, message, tool and completion values turn into JSON through their
 * to_json_value. Each result is printed, compacted and compared with an expected text that goes
 * through the same compaction, so the layout of the literals does not matter. The expected texts
 * show keys in sorted order and absent optional members left out. They also show present members
 * written even when false, zero or empty, a float temperature widened to double with non-finite
 * values written as null, and large integers written exactly. A final case checks that converting
 * leaves the source value unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chat/completion.hpp"
#include "chat/messages.hpp"
#include "chat/request.hpp"
#include "chat/tools.hpp"
#include "openapi/writers.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// Accepts any JsonExample value, prints its JSON value with the writer and compacts the text.
std::string json_of(const JsonExample auto& value) { return compact(openapi::to_json(value.to_json_value())); }

// A user message with plain string content, used as the simplest message in the cases below.
Message user_says(const char* text) { return {.role = Role::user, .content = text}; }

TEST(ChatConversion, RequestWithOnlyMessagesHasTheSingleKeyMessages) {
    const ChatCompletionRequest request{.messages = {user_says("Hi")}};
    // Absent optional request fields produce no keys at all, not nulls.
    EXPECT_EQ(json_of(request), compact(R"({"messages": [{"content": "Hi", "role": "user"}]})"));
}

TEST(ChatConversion, PresentOptionalRequestFieldsAreWrittenEvenWhenFalseOrEmpty) {
    const ChatCompletionRequest request{
        .messages = {},
        .tools = std::vector<Tool>{},
        .tool_choice = "",
        .stream = false,
        .max_tokens = 1000,
        .temperature = 0.7f,
        .response_format = openapi::JsonValue::object({{"type", "json_object"}}),
    };
    // The keys come out sorted whatever the declaration order. 0.7f prints as 0.699999988079071
    // because the float nearest to 0.7 lies slightly below it and is written as a double.
    EXPECT_EQ(json_of(request), compact(R"({"max_tokens": 1000, "messages": [],
        "response_format": {"type": "json_object"}, "stream": false, "temperature": 0.699999988079071,
        "tool_choice": "", "tools": []})"));
}

TEST(ChatConversion, TemperatureIsWidenedAndNonFiniteBecomesNull) {
    struct Case {
        float temperature;
        const char* written;
    };
    // 1.0f is written as "1.0", keeping a fractional form. NaN and both infinities have no JSON
    // number form and become null.
    const std::vector<Case> cases = {
        {0.7f, "0.699999988079071"},
        {0.2f, "0.20000000298023224"},
        {1.0f, "1.0"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const ChatCompletionRequest request{.messages = {}, .temperature = c.temperature};
        EXPECT_EQ(json_of(request), compact(std::string(R"({"messages": [], "temperature": )") + c.written + "}"));
    }
}

TEST(ChatConversion, EachRoleIsWrittenAsItsLowerCaseName) {
    const std::vector<std::pair<Role, const char*>> cases = {
        {Role::user, "user"},           {Role::assistant, "assistant"}, {Role::system, "system"},
        {Role::developer, "developer"}, {Role::tool, "tool"},
    };
    for (const auto& [role, text] : cases) {
        EXPECT_EQ(role.to_json_value(), openapi::JsonValue(text));
        // AssistantMessage accepts every role, and without content it writes the role alone.
        const AssistantMessage answer{.role = role};
        EXPECT_EQ(json_of(answer), compact(std::string(R"({"role": ")") + text + "\"}"));
    }
}

TEST(ChatConversion, MessageContentIsAStringOrAnArrayOfTaggedBlocks) {
    EXPECT_EQ(json_of(user_says("plain")), compact(R"({"content": "plain", "role": "user"})"));

    const Message blocks{.role = Role::user,
                         .content = std::vector<ContentBlock>{TextContent{"look"},
                                                              ImageUrlContent{ImageUrl{"https://example.com/a.png"}}}};
    EXPECT_EQ(json_of(blocks), compact(R"({"content": [{"text": "look", "type": "text"},
        {"image_url": {"url": "https://example.com/a.png"}, "type": "image_url"}], "role": "user"})"));

    // An empty block vector still writes content as an empty array rather than leaving it out.
    const Message no_blocks{.role = Role::user, .content = std::vector<ContentBlock>{}};
    EXPECT_EQ(json_of(no_blocks), compact(R"({"content": [], "role": "user"})"));
}

TEST(ChatConversion, MessageToolFieldsAreLeftOutWhenAbsent) {
    // Only tool_call_id is set, so no tool_calls key appears.
    const Message answer{.role = Role::tool, .content = "42", .tool_call_id = "call_9"};
    EXPECT_EQ(json_of(answer), compact(R"({"content": "42", "role": "tool", "tool_call_id": "call_9"})"));

    const Message request{.role = Role::assistant,
                          .content = "",
                          .tool_calls = std::vector<ToolCall>{{.function = {.name = "f", .arguments = "{}"}}}};
    EXPECT_EQ(json_of(request),
              compact(R"({"content": "", "role": "assistant", "tool_calls": [{"function": {"arguments": "{}", "name": "f"}}]})"));
}

TEST(ChatConversion, ToolCallWritesOnlyThePresentMembers) {
    const ToolCall bare{.function = {.name = "calc", .arguments = "{\"a\": 1}"}};
    EXPECT_EQ(json_of(bare), compact(R"({"function": {"arguments": "{\"a\": 1}", "name": "calc"}})"));

    // index 0 is written because it is present, although zero; type and id likewise appear only
    // when set.
    const ToolCall full{.index = 0, .id = "call_1", .type = "function", .function = {.name = "calc", .arguments = ""}};
    EXPECT_EQ(json_of(full),
              compact(R"({"function": {"arguments": "", "name": "calc"}, "id": "call_1", "index": 0, "type": "function"})"));
}

// A Function without parameters writes "parameters": null, unlike the other optional members. A
// Parameters value always writes properties, even when empty, and writes required only when
// present, even as an empty list.
TEST(ChatConversion, FunctionWithoutParametersWritesNullButParametersOmitAbsentRequired) {
    const Function bare{.name = "now", .description = "Current time"};
    EXPECT_EQ(json_of(bare), compact(R"({"description": "Current time", "name": "now", "parameters": null})"));

    const Function empty{.name = "now", .description = "Current time", .parameters = Parameters{.type = "object"}};
    EXPECT_EQ(json_of(empty),
              compact(R"({"description": "Current time", "name": "now", "parameters": {"properties": {}, "type": "object"}})"));

    const Parameters with_required{.type = "object",
                                   .properties = {{"x", Property{.entries = {{"type", "number"}}}}},
                                   .required = std::vector<std::string>{}};
    EXPECT_EQ(json_of(with_required),
              compact(R"({"properties": {"x": {"type": "number"}}, "required": [], "type": "object"})"));
}

TEST(ChatConversion, PropertyCopiesItsEntriesWithSortedKeys) {
    // Entries listed in any order come out sorted by key, and an entry holding null keeps its
    // null.
    const Property property{.entries = {{"type", "string"},
                                        {"enum", openapi::JsonValue::array({"a", "b"})},
                                        {"default", nullptr},
                                        {"description", "Some text"}}};
    EXPECT_EQ(json_of(property),
              compact(R"({"default": null, "description": "Some text", "enum": ["a", "b"], "type": "string"})"));

    const Tool tool{.type = "function", .function = {.name = "f", .description = "d"}};
    EXPECT_EQ(json_of(tool),
              compact(R"({"function": {"description": "d", "name": "f", "parameters": null}, "type": "function"})"));
}

// The negative created value is written as is, and the choice's default message writes only the
// assistant role.
TEST(ChatConversion, CompletionLeavesAbsentUsageAndAssistantFieldsOut) {
    const ChatCompletion completion{
        .id = "x",
        .object = "chat.completion",
        .created = -1,
        .model = "m",
        .choices = {{.index = 2, .message = {}, .finish_reason = "length"}},
    };
    EXPECT_EQ(json_of(completion), compact(R"({"choices": [{"finish_reason": "length", "index": 2,
        "message": {"role": "assistant"}}], "created": -1, "id": "x", "model": "m", "object": "chat.completion"})"));

    const AssistantMessage empty_lists{.content = "", .tool_calls = std::vector<ToolCall>{}};
    EXPECT_EQ(json_of(empty_lists), compact(R"({"content": "", "role": "assistant", "tool_calls": []})"));

    // 9007199254740993 is 2^53 + 1, which a double cannot hold. An exact match shows that token
    // counts are written as integers without passing through floating point, and the negative
    // total is kept too.
    const Usage usage{.prompt_tokens = 9007199254740993, .completion_tokens = 0, .total_tokens = -5};
    EXPECT_EQ(json_of(usage),
              compact(R"({"completion_tokens": 0, "prompt_tokens": 9007199254740993, "total_tokens": -5})"));
}

// Converting twice gives the same text and leaves the request's messages in place, so
// to_json_value neither consumes nor moves from the value.
TEST(ChatConversion, ConvertingLeavesTheValueUnchanged) {
    const ChatCompletionRequest request{.messages = {user_says("Hi")}, .stream = true};
    const std::string first = json_of(request);
    EXPECT_EQ(json_of(request), first);
    EXPECT_EQ(request.messages.size(), 1u);
}

}  // namespace
