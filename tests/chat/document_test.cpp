// The chat area as the assembled document carries it: the operation under its
// path, every chat schema and named response under its name, and the success
// response written twice, once in place as the 200 and once as a component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_completion.hpp"
#include "chat/completion.hpp"
#include "chat/messages.hpp"
#include "chat/request.hpp"
#include "chat/responses.hpp"
#include "chat/streaming.hpp"
#include "chat/tools.hpp"
#include "document.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/cases.hpp"

namespace {

using namespace developer_api;

TEST(ChatInTheDocument, OperationSchemasAndResponsesStandUnderTheirNames) {
    const openapi::Document document = build_document();

    const openapi::PathItem& item = document.paths.items.at("/chat/completions");
    ASSERT_TRUE(item.post.has_value());
    EXPECT_EQ(*item.post, tagged_operation<chat_completion>());

    // The 20 chat schemas.
    test_support::expect_components_registered<ChatCompletionRequest, Message, Role, MessageContent, ContentBlock,
                                               TextContent, ImageUrlContent, ImageUrl, Tool, Function, Parameters,
                                               Property, ToolCall, FunctionCall, ChatCompletion, Choice, Usage,
                                               AssistantMessage, SseStream, Chunk>(document);

    const auto& responses = document.components->responses;
    ASSERT_TRUE(responses.contains("ChatCompletion"));
    EXPECT_EQ(responses.at("ChatCompletion"), ChatCompletion::response().response);
    ASSERT_TRUE(responses.contains("ChatCompletionSuccessResponse"));
    EXPECT_EQ(responses.at("ChatCompletionSuccessResponse"), item.post->responses.at("200"));
    EXPECT_EQ(responses.at("ChatCompletionSuccessResponse").as<openapi::Response>().description, "");
}

// The chunk record is documented among the components only.
TEST(ChatInTheDocument, NothingRefersToChunk) {
    std::string text;
    openapi::write_json(build_document(), text);
    EXPECT_NE(text.find("\"Chunk\": {"), std::string::npos);
    EXPECT_EQ(text.find("\"#/components/schemas/Chunk\""), std::string::npos);
}

}  // namespace
