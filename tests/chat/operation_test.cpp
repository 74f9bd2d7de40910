/*
 * Checks the chat completion operation as a whole: the tagged operation's JSON, its registration
 * under its path, the response set, and the success response with its two media types. It also
 * checks the event-stream example in both the JSON and the YAML writer. The expected texts are
 * built from the shared pieces in expected_chat_json.hpp plus the local response and event-stream
 * texts. A change to one schema or example therefore shows up in every test that embeds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_completion.hpp"
#include "chat/completion.hpp"
#include "chat/request.hpp"
#include "chat/responses.hpp"
#include "chat/expected_chat_json.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// These concept checks fail at compile time if the operation or either response type stops fitting
// the registration interfaces.
static_assert(OperationSpec<chat_completion>);
static_assert(ResponseSet<chat_completion>);
static_assert(ResponseType<ChatCompletionSuccessResponse>);
static_assert(ResponseType<ChatCompletion>);

// The event-stream example exactly as the response gives it, as a JSON string.
constexpr const char* kEventStreamJson =
    R"json("data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":{\"content\":\"Hello\"}}]}\n\ndata: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":{\"content\":\", how can I help you?\"}}]}\n\ndata: [DONE]\n\n")json";

// The 200 response has an empty description. Its JSON body carries the inline ChatCompletion
// schema and example, and the event stream refers to SseStream and carries the fixed text as its
// example.
std::string expected_success_response_json() {
    return R"json({"description": "", "content": {
        "application/json": {"schema": )json" +
           std::string(chat_test::kChatCompletionSchemaJson) + R"json(, "example": )json" +
           std::string(chat_test::kCompletionExampleJson) + R"json(},
        "text/event-stream": {"schema": {"$ref": "#/components/schemas/SseStream"}, "example": )json" +
           kEventStreamJson + "}}}";
}

// The 401 and 500 statuses carry only a description. The other error statuses also carry a
// plain-text string body.
std::string expected_responses_json() {
    return R"json({"200": )json" + expected_success_response_json() + R"json(,
        "400": {"description": "Bad request - invalid input provided",
                "content": {"text/plain": {"schema": {"type": "string"}}}},
        "401": {"description": "The user must be authenticated in the Quorvex App."},
        "402": {"description": "Insufficient credits to complete the request.",
                "content": {"text/plain": {"schema": {"type": "string"}}}},
        "429": {"description": "Too many requests have been made to the server.",
                "content": {"text/plain": {"schema": {"type": "string"}}}},
        "500": {"description": "Internal server error"}})json";
}

// Taken from the stored example, so the expected request text always holds the same image as the
// operation does.
std::string image_data_url() {
    const auto& message = ChatCompletionRequest::example_2_image().messages.at(1);
    const auto& blocks = std::get<std::vector<ContentBlock>>(message.content.value);
    return std::get<ImageUrlContent>(blocks.at(1).block).image_url.url;
}

TEST(ChatCompletionOperation, TaggedOperationIsWrittenAsGiven) {
    const std::string expected = R"json({"tags": ["Chat"], "operationId": "chat_completion",
        "requestBody": {"content": {"application/json": {
            "schema": {"$ref": "#/components/schemas/ChatCompletionRequest"},
            "examples": {"1_text": {"value": )json" +
                                 std::string(chat_test::kExample1TextJson) + R"json(},
                         "2_image": {"value": )json" +
                                 chat_test::example_2_image_json(image_data_url()) + R"json(},
                         "3_tool_call": {"value": )json" +
                                 std::string(chat_test::kExample3ToolCallJson) + R"json(}}}},
            "required": true},
        "responses": )json" + expected_responses_json() +
                                 "}";
    // The three request examples are keyed 1_text, 2_image and 3_tool_call, and the request body
    // is marked required.
    EXPECT_EQ(compact(openapi::to_json(tagged_operation<chat_completion>())), compact(expected));
}

TEST(ChatCompletionOperation, BuildsEqualOperationsOnEveryCall) {
    EXPECT_EQ(chat_completion::operation(), chat_completion::operation());
    // The bare operation has no tags; the Chat tag appears only through tagged_operation and
    // register_path.
    EXPECT_FALSE(chat_completion::operation().tags.has_value());
}

TEST(ChatCompletionOperation, RegistersUnderItsPathAsPost) {
    openapi::Paths paths;
    register_path<chat_completion>(paths);
    // Registration adds exactly one path and fills only its post slot.
    ASSERT_EQ(paths.items.size(), 1u);
    const openapi::PathItem& item = paths.items.at("/chat/completions");
    ASSERT_TRUE(item.post.has_value());
    EXPECT_FALSE(item.get.has_value());
    EXPECT_EQ(*item.post->tags, std::vector<std::string>{"Chat"});
}

TEST(ChatCompletionResponses, SuccessResponseHasJsonBeforeEventStream) {
    const NamedResponse named = ChatCompletionSuccessResponse::response();
    EXPECT_EQ(named.name, "ChatCompletionSuccessResponse");
    std::vector<std::string> media_types;
    for (const auto& [media_type, content] : named.response.content) media_types.push_back(media_type);
    // The JSON content must come before the event stream.
    EXPECT_EQ(media_types, (std::vector<std::string>{"application/json", "text/event-stream"}));
    EXPECT_EQ(compact(openapi::to_json(named.response)), compact(expected_success_response_json()));
}

TEST(ChatCompletionResponses, TheSetEmbedsTheSuccessResponseAndHasSixStatuses) {
    const openapi::Responses set = chat_completion::responses();
    std::vector<std::string> statuses;
    for (const auto& [status, response] : set) statuses.push_back(status);
    EXPECT_EQ(statuses, (std::vector<std::string>{"200", "400", "401", "402", "429", "500"}));
    // The 200 entry equals the standalone success response, which the document also lists among
    // its components.
    EXPECT_EQ(set.at("200"), ChatCompletionSuccessResponse::response().response);
}

TEST(ChatCompletionResponses, EventStreamExampleIsTheFixedText) {
    // The length and the ending pin the text; the JSON comparison below checks every character.
    EXPECT_EQ(kChatEventStreamExample.size(), 238u);
    EXPECT_TRUE(kChatEventStreamExample.ends_with("data: [DONE]\n\n"));
    EXPECT_EQ(compact(openapi::to_json(openapi::JsonValue(kChatEventStreamExample))), compact(kEventStreamJson));
}

TEST(ChatCompletionResponses, EventStreamExampleIsALiteralBlockWithTheKeepIndicatorInYaml) {
    // The |+ indicator keeps the trailing blank line, so the block ends with the text's final
    // "\n\n". Content lines sit two columns deeper than the example key.
    const std::string yaml = openapi::to_yaml(chat_completion::operation());
    // responses (column 0) > '200' > content > text/event-stream > example (column 8).
    const std::string expected_block =
        "      text/event-stream:\n"
        "        schema:\n"
        "          $ref: '#/components/schemas/SseStream'\n"
        "        example: |+\n"
        "          data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":"
        "{\"content\":\"Hello\"}}]}\n"
        "\n"
        "          data: {\"id\":\"chatcmpl-123\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"delta\":"
        "{\"content\":\", how can I help you?\"}}]}\n"
        "\n"
        "          data: [DONE]\n"
        "\n";
    // On failure, the message shows 600 characters from the event-stream entry onward.
    EXPECT_NE(yaml.find(expected_block), std::string::npos) << yaml.substr(yaml.find("text/event-stream"), 600);
}

}  // namespace
