// The shared error body, the empty response and the response-set template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/request_error.hpp"
#include "openapi/writers.hpp"

namespace {

using developer_api::RequestError;
using developer_api::response_set;

// The RequestError schema as the JSON writer prints it with two-space indentation: an object whose
// only member, message, is a required string.
const std::string kRequestErrorObject =
    "{\n"
    "  \"type\": \"object\",\n"
    "  \"required\": [\n"
    "    \"message\"\n"
    "  ],\n"
    "  \"properties\": {\n"
    "    \"message\": {\n"
    "      \"type\": \"string\",\n"
    "      \"description\": \"Error message\"\n"
    "    }\n"
    "  }\n"
    "}";

// The same schema nested inline under application/json in a response with an empty description. It
// is expected both from RequestError::response() and for each extra status given to response_set.
const std::string kRequestErrorResponse =
    "{\n"
    "  \"description\": \"\",\n"
    "  \"content\": {\n"
    "    \"application/json\": {\n"
    "      \"schema\": {\n"
    "        \"type\": \"object\",\n"
    "        \"required\": [\n"
    "          \"message\"\n"
    "        ],\n"
    "        \"properties\": {\n"
    "          \"message\": {\n"
    "            \"type\": \"string\",\n"
    "            \"description\": \"Error message\"\n"
    "          }\n"
    "        }\n"
    "      }\n"
    "    }\n"
    "  }\n"
    "}";

// Besides the printed text, the schema under the media type must compare equal to schema() itself
// and must carry no example.
TEST(RequestError, SchemaAndResponseObjectAreEqual) {
    EXPECT_EQ(RequestError::schema_name, "RequestError");
    EXPECT_EQ(openapi::to_json(RequestError::schema()), kRequestErrorObject);
    const developer_api::NamedResponse named = RequestError::response();
    EXPECT_EQ(named.name, "RequestError");
    EXPECT_EQ(openapi::to_json(named.response), kRequestErrorResponse);
    const openapi::MediaType* media = named.response.content.find("application/json");
    // A fatal assertion, so a missing media type stops the test before the dereferences below.
    ASSERT_NE(media, nullptr);
    EXPECT_TRUE(media->schema == RequestError::schema());
    EXPECT_FALSE(media->example.has_value());
}

// RequestError adds no nested schemas to a collector list.
TEST(RequestError, CollectsNothing) {
    developer_api::NamedSchemaList list;
    RequestError::collect_schemas(list);
    EXPECT_TRUE(list.empty());
}

TEST(EmptyResponse, OnlyAnEmptyDescription) {
    const developer_api::NamedResponse named = developer_api::EmptyResponse::response();
    EXPECT_EQ(named.name, "EmptyResponse");
    EXPECT_EQ(openapi::to_json(named.response), "{\n  \"description\": \"\"\n}");
}

// Collects status keys in the Responses iteration order, so comparing with a vector checks order
// as well as membership.
std::vector<std::string> statuses(const openapi::Responses& responses) {
    std::vector<std::string> keys;
    for (const auto& [status, response] : responses) keys.push_back(status);
    return keys;
}

// With no extras, the set has five statuses. Only 402 carries a body, and it refers to the
// RequestError component through $ref rather than inlining the schema.
TEST(ResponseSet, StandardStatuses) {
    const openapi::Responses set = response_set(openapi::response("ok"));
    EXPECT_EQ(statuses(set), (std::vector<std::string>{"200", "401", "402", "429", "500"}));
    EXPECT_EQ(openapi::to_json(set.at("200")), "{\n  \"description\": \"ok\"\n}");
    EXPECT_EQ(openapi::to_json(set.at("401")),
              "{\n  \"description\": \"The user must be authenticated in the Quorvex App.\"\n}");
    EXPECT_EQ(openapi::to_json(set.at("429")),
              "{\n  \"description\": \"Too many requests have been made to the server.\"\n}");
    EXPECT_EQ(openapi::to_json(set.at("500")), "{\n  \"description\": \"Internal server error\"\n}");
    EXPECT_EQ(openapi::to_json(set.at("402")),
              "{\n"
              "  \"description\": \"Insufficient credits to complete the request.\",\n"
              "  \"content\": {\n"
              "    \"application/json\": {\n"
              "      \"schema\": {\n"
              "        \"$ref\": \"#/components/schemas/RequestError\"\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}");
}

// Extras given out of order are merged and iterated in sorted order: "400" before "401" and "404"
// after "402". Each extra status carries the whole error schema inline, unlike the reference under
// 402.
TEST(ResponseSet, ExtraStatusesCarryTheErrorBodyInline) {
    const openapi::Responses set = response_set(openapi::response("ok"), {"404", "400"});
    EXPECT_EQ(statuses(set), (std::vector<std::string>{"200", "400", "401", "402", "404", "429", "500"}));
    EXPECT_EQ(openapi::to_json(set.at("400")), kRequestErrorResponse);
    EXPECT_EQ(openapi::to_json(set.at("404")), kRequestErrorResponse);
}

}  // namespace
