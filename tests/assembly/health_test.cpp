// The health operation, its response set and the named response Health.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "openapi/writers.hpp"
#include "registration.hpp"
#include "system/health.hpp"
#include "system/health_operation.hpp"

namespace {

using developer_api::health;

// The exact pretty-printed text to_json writes for the schema, with two-space indents and no
// trailing newline.
const std::string kHealthObject =
    "{\n"
    "  \"type\": \"object\",\n"
    "  \"required\": [\n"
    "    \"client_version\"\n"
    "  ],\n"
    "  \"properties\": {\n"
    "    \"client_version\": {\n"
    "      \"type\": \"string\"\n"
    "    }\n"
    "  }\n"
    "}";

TEST(Health, NamedResponse) {
    // The named response carries an empty description and exactly one body media type.
    const developer_api::NamedResponse named = developer_api::Health::response();
    EXPECT_EQ(named.name, "Health");
    EXPECT_EQ(named.response.description, "");
    ASSERT_EQ(named.response.content.size(), 1u);
    // find returns a pointer that is null when the media type is absent, so it is asserted before
    // use.
    const openapi::MediaType* media = named.response.content.find("application/json");
    ASSERT_NE(media, nullptr);
    EXPECT_FALSE(media->example.has_value());
    EXPECT_TRUE(media->examples.empty());
    ASSERT_TRUE(media->schema.has_value());
    EXPECT_EQ(openapi::to_json(*media->schema), kHealthObject);
}

TEST(Health, TaggedOperation) {
    // The tag, summary, description, operationId and responses members appear in the writer's
    // fixed order. The description's newline is written as \n inside the JSON string. The 200
    // schema is inline, while the 402 body refers to RequestError through "$ref".
    const std::string expected =
        "{\n"
        "  \"tags\": [\n"
        "    \"System\"\n"
        "  ],\n"
        "  \"summary\": \"Get health status\",\n"
        "  \"description\": \"If the server is healthy, it will return the client version. When healthy "
        "you\\ncan expect the server to be able to handle requests.\",\n"
        "  \"operationId\": \"health\",\n"
        "  \"responses\": {\n"
        "    \"200\": {\n"
        "      \"description\": \"\",\n"
        "      \"content\": {\n"
        "        \"application/json\": {\n"
        "          \"schema\": {\n"
        "            \"type\": \"object\",\n"
        "            \"required\": [\n"
        "              \"client_version\"\n"
        "            ],\n"
        "            \"properties\": {\n"
        "              \"client_version\": {\n"
        "                \"type\": \"string\"\n"
        "              }\n"
        "            }\n"
        "          }\n"
        "        }\n"
        "      }\n"
        "    },\n"
        "    \"401\": {\n"
        "      \"description\": \"The user must be authenticated in the Quorvex App.\"\n"
        "    },\n"
        "    \"402\": {\n"
        "      \"description\": \"Insufficient credits to complete the request.\",\n"
        "      \"content\": {\n"
        "        \"application/json\": {\n"
        "          \"schema\": {\n"
        "            \"$ref\": \"#/components/schemas/RequestError\"\n"
        "          }\n"
        "        }\n"
        "      }\n"
        "    },\n"
        "    \"429\": {\n"
        "      \"description\": \"Too many requests have been made to the server.\"\n"
        "    },\n"
        "    \"500\": {\n"
        "      \"description\": \"Internal server error\"\n"
        "    }\n"
        "  }\n"
        "}";
    // tagged_operation adds "System" here, since the builder itself sets no tag.
    EXPECT_EQ(openapi::to_json(developer_api::tagged_operation<health>()), expected);
}

TEST(Health, OperationShape) {
    const openapi::Operation operation = health::operation();
    EXPECT_FALSE(operation.tags.has_value()) << "the builder sets no tag";
    EXPECT_FALSE(operation.parameters.has_value());
    EXPECT_FALSE(operation.requestBody.has_value());
    EXPECT_FALSE(operation.deprecated.has_value());
    const std::string& description = operation.description.value();
    // The length and the single newline pin the text and where it breaks, so any rewording changes
    // these counts.
    EXPECT_EQ(description.size(), 130u);
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 1);
    // No carriage return may appear, so the break is a bare LF whatever the platform.
    EXPECT_EQ(description.find('\r'), std::string::npos);
    EXPECT_EQ(health::path, "/health");
    EXPECT_EQ(health::method, openapi::Method::Get);
    EXPECT_EQ(health::tag, "System");
}

TEST(Health, SuccessIsTheNamedResponseInline) {
    // The 200 entry equals the named Health response, and the operation's responses equal
    // responses(). The inline body and the named response therefore cannot drift apart.
    EXPECT_TRUE(health::responses().at("200") == developer_api::Health::response().response);
    EXPECT_TRUE(health::operation().responses == health::responses());
}

TEST(Health, YamlQuotesStatusesAndWritesTheDescriptionAsALiteralBlock) {
    const std::string yaml = openapi::to_yaml(developer_api::tagged_operation<health>());
    // The multi-line description is written as a "|-" literal block, which drops the final
    // newline.
    EXPECT_NE(yaml.find("description: |-\n"
                        "  If the server is healthy, it will return the client version. When healthy you\n"
                        "  can expect the server to be able to handle requests.\n"),
              std::string::npos);
    // Status keys are single-quoted, so YAML readers take them as strings and not as integers.
    for (const char* status : {"'200':", "'401':", "'402':", "'429':", "'500':"})
        EXPECT_NE(yaml.find(status), std::string::npos) << status;
}

}  // namespace
