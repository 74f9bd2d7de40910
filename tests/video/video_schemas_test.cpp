// The video component schemas and named responses, each compared with its
// whole expected JSON text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/example_values.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"
#include "support/standard_responses.hpp"
#include "video/example_values.hpp"
#include "video/expected_video_json.hpp"
#include "video/generate.hpp"
#include "video/generate_from_image.hpp"
#include "video/job.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// All five types must provide schemas. Only the three result types must also be ResponseTypes,
// because only they give a named response.
static_assert(SchemaProvider<VideoGenerateRequest>);
static_assert(SchemaProvider<VideoGenerateData>);
static_assert(SchemaProvider<VideoGenerateFromImageRequest>);
static_assert(SchemaProvider<VideoGenerateFromImageData>);
static_assert(SchemaProvider<VideoJobData>);
static_assert(ResponseType<VideoGenerateData>);
static_assert(ResponseType<VideoGenerateFromImageData>);
static_assert(ResponseType<VideoJobData>);

using test_support::schema_case;
using test_support::SchemaCase;

// No video type names another, so every collector appends nothing.
std::vector<SchemaCase> schema_cases() {
    // The two job-created data types are both built from job_created_json and differ only in their
    // description.
    return {
        schema_case<VideoGenerateRequest>("VideoGenerateRequest", video_test::kVideoGenerateRequestJson),
        schema_case<VideoGenerateData>("VideoGenerateData",
                                       video_test::job_created_json("Text-to-video job created response")),
        schema_case<VideoGenerateFromImageRequest>("VideoGenerateFromImageRequest",
                                                   video_test::kVideoGenerateFromImageRequestJson),
        schema_case<VideoGenerateFromImageData>("VideoGenerateFromImageData",
                                                video_test::job_created_json("Image-to-video job created response")),
        schema_case<VideoJobData>("VideoJobData", video_test::kVideoJobDataJson),
    };
}

TEST(VideoSchemas, EachSchemaIsWrittenAsGiven) { test_support::expect_schemas_written_exactly(schema_cases()); }

TEST(VideoSchemas, NoTypeRefersToAnother) { test_support::expect_schema_collectors_append(schema_cases()); }

// A response case holds the name the named response must carry, a pointer to the type's static
// response builder so the test can call it more than once, and the expected text before
// compaction.
struct ResponseCase {
    std::string_view name;
    NamedResponse (*build)();
    std::string expected_json;
};

std::vector<ResponseCase> response_cases() {
    // The same job-created example goes on both generation responses.
    const std::string job_created = std::string(video_test::kJobCreatedExampleJson);
    return {
        {"VideoGenerateData", &VideoGenerateData::response,
         test_support::json_response("Text-to-video job created response",
                                     video_test::job_created_json("Text-to-video job created response"),
                                     job_created)},
        {"VideoGenerateFromImageData", &VideoGenerateFromImageData::response,
         test_support::json_response("Image-to-video job created response",
                                     video_test::job_created_json("Image-to-video job created response"),
                                     job_created)},
        {"VideoJobData", &VideoJobData::response,
         test_support::json_response("Video generation job status and result", video_test::kVideoJobDataJson,
                                     video_test::finished_job_example_json(video_examples::signed_video_url()))},
    };
}

// The schema stands inline (equal to the component), the example on the content.
TEST(VideoNamedResponses, EachResponseIsWrittenAsGiven) {
    // SCOPED_TRACE labels any failure inside this loop with the response's name.
    for (const ResponseCase& c : response_cases()) {
        SCOPED_TRACE(c.name);
        const NamedResponse named = c.build();
        EXPECT_EQ(named.name, c.name);
        // Both sides are compacted, so the multi-line raw strings in the expected texts compare by
        // content rather than by spacing.
        EXPECT_EQ(compact(openapi::to_json(named.response)), compact(c.expected_json));
        // A second call must give an equal response, so building a response twice yields the same
        // result.
        EXPECT_EQ(c.build().response, named.response);
    }
}

TEST(VideoNamedResponses, InlineSchemaEqualsTheComponentSchema) {
    // The schema pointer in the "application/json" content entry is dereferenced and compared by
    // value with the component schema.
    EXPECT_EQ(*VideoGenerateData::response().response.content.find("application/json")->schema,
              VideoGenerateData::schema());
    EXPECT_EQ(*VideoGenerateFromImageData::response().response.content.find("application/json")->schema,
              VideoGenerateFromImageData::schema());
    EXPECT_EQ(*VideoJobData::response().response.content.find("application/json")->schema, VideoJobData::schema());
}

// Lengths in UTF-8 bytes: each em dash counts three.
TEST(VideoSchemas, TextsHoldTheirEmDashesAndLengths) {
    const openapi::Schema data = VideoGenerateData::schema();
    // The path runs from the data schema to its "job_id" property and then to that property's own
    // description.
    const std::string& job_id_text =
        *data.as<openapi::ObjectSchema>().properties.at("job_id").as<openapi::ObjectSchema>().description;
    // "job_id"'s description has 68 characters; its one em dash takes three bytes, which makes 70.
    EXPECT_EQ(job_id_text.size(), 70u);
    EXPECT_NE(job_id_text.find("\xE2\x80\x94"), std::string::npos);

    const openapi::Schema request = VideoGenerateFromImageRequest::schema();
    EXPECT_EQ(request.as<openapi::ObjectSchema>().description->size(), 182u);
}

// The example of the image request holds the whole one-pixel image, and ints print as ints.
TEST(VideoSchemas, ImageRequestExampleHoldsTheWholeImage) {
    // The image string must keep all 96 characters in the example, with nothing cut short.
    EXPECT_EQ(kExamplePngBase64.size(), 96u);
    const openapi::Schema schema = VideoGenerateFromImageRequest::schema();
    const openapi::JsonValue& example = *schema.as<openapi::ObjectSchema>().example;
    // The example is stored as a map of JSON values. The duration is stored as an unsigned
    // integer, so it is written as 5 and not as a floating-point number.
    const auto& members = std::get<openapi::JsonMap>(example.storage());
    EXPECT_EQ(std::get<std::string>(members.at("image").storage()), kExamplePngBase64);
    EXPECT_EQ(std::get<std::uint64_t>(members.at("duration").storage()), 5u);
}

// The signed download address: https, a host under the reserved ".example"
// domain, the fixed path, and one query parameter named token.
TEST(VideoNamedResponses, FinishedJobExampleHasAnExampleDownloadAddress) {
    const std::string url = video_examples::signed_video_url();
    const std::string_view scheme = "https://";
    ASSERT_TRUE(url.starts_with(scheme));
    const std::string_view rest = std::string_view(url).substr(scheme.size());
    // The host runs up to the first slash. If the address has no slash, the whole rest is taken as
    // the host and the check on the path below fails.
    const std::string_view host = rest.substr(0, rest.find('/'));
    EXPECT_TRUE(host.ends_with(".example")) << host;
    const std::string_view path_and_query = rest.substr(host.size());
    const std::string_view prefix = "/videos/abc123.mp4?token=";
    ASSERT_TRUE(path_and_query.starts_with(prefix)) << path_and_query;
    const std::string_view token = path_and_query.substr(prefix.size());
    EXPECT_FALSE(token.empty());
    // None of these characters may appear in the token, so the query holds exactly one parameter
    // and the path ends where the query starts.
    EXPECT_EQ(token.find_first_of("&#?/="), std::string_view::npos) << token;
}

}  // namespace
