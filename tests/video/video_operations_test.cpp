// The video and 3D model operations: each tagged operation compared with its
// whole expected JSON text, their response sets, paths and collectors, and
// how the assembled document carries them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "document.hpp"
#include "model3d/model3d_operations.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "support/standard_responses.hpp"
#include "video/example_values.hpp"
#include "video/expected_video_json.hpp"
#include "video/generate.hpp"
#include "video/generate_from_image.hpp"
#include "video/job.hpp"
#include "video/video_operations.hpp"

namespace {

using namespace developer_api;

// These concept checks run at compile time, so an operation type that stops meeting OperationSpec
// breaks the build instead of failing a test.
static_assert(OperationSpec<video_generate>);
static_assert(OperationSpec<video_generate_from_image>);
static_assert(OperationSpec<video_get_job>);
static_assert(OperationSpec<model3d_generate_from_image>);
static_assert(OperationSpec<model3d_get_job>);
// Only the three video operations are checked as response sets. The 3D model operations' expected
// texts write their responses out by hand and are not built with response_set_json.
static_assert(ResponseSet<video_generate>);
static_assert(ResponseSet<video_generate_from_image>);
static_assert(ResponseSet<video_get_job>);

using test_support::kRequestErrorInlineJson;
using test_support::response_set_json;

// The description appears twice, as the response's description and as the inline schema's
// description, so the inline schema equals the component schema of the matching data type.
std::string job_created_response_json(std::string_view description) {
    return test_support::json_response(description, video_test::job_created_json(description),
                                       video_test::kJobCreatedExampleJson);
}

// The example address comes from the same video_examples helper the schemas test uses, so the
// expected text follows any change to that address.
std::string video_job_response_json() {
    return test_support::json_response("Video generation job status and result", video_test::kVideoJobDataJson,
                                       video_test::finished_job_example_json(video_examples::signed_video_url()));
}

// The literal text stops at "responses", and the set is appended after it. response_set_json
// orders its keys as strings, so with the extras 400 and 403 this set reads 200, 400, 401, 402,
// 403, 429, 500.
std::string video_generate_json() {
    return R"json({"tags": ["Video"], "summary": "Generate a video from a text prompt",
 "description": "Creates an async text-to-video generation job.\nReturns a `job_id` immediately — poll `GET /v1/video/job/{job_id}` until\n`status` is `\"completed\"`, then use `video_url` to download the mp4.\n\nThe video model is the one the player picked in the Quorvex App (Wan 3.0 by\ndefault, or Wan 3.0 Prime), or the model of the AI profile in the URL. The\nprice is per generated second:\n\n| Model | 480p | 720p | 1080p |\n|---|---|---|---|\n| Wan 3.0 | 30 J/s | 60 J/s | 120 J/s |\n| Wan 3.0 Prime | 40.8 J/s | 84 J/s | 168 J/s |\n\nOmitted parameters default to 5 seconds at 720p without audio (300 joules\nwith Wan 3.0). The response's `cost_joules` is the amount charged.",
 "operationId": "video_generate",
 "requestBody": {"content": {"application/json": {"schema": {"$ref": "#/components/schemas/VideoGenerateRequest"}}},
                 "required": true},
 "responses": )json" +
           response_set_json(job_created_response_json("Text-to-video job created response"),
                             {{"400", kRequestErrorInlineJson}, {"403", kRequestErrorInlineJson}}) + "}";
}

// This matches video_generate_json except for the summary, the description, the referenced request
// schema and the description of the 200.
std::string video_generate_from_image_json() {
    return R"json({"tags": ["Video"], "summary": "Generate a video from an image and text prompt",
 "description": "Creates an async image-to-video generation job; `end_image` optionally sets\nthe last frame. Returns a `job_id` immediately — poll\n`GET /v1/video/job/{job_id}` until `status` is `\"completed\"`, then use\n`video_url` to download the mp4.\n\nThe video model is the one the player picked in the Quorvex App (Wan 3.0 by\ndefault, or Wan 3.0 Prime), or the model of the AI profile in the URL. The\nprice is per generated second:\n\n| Model | 480p | 720p | 1080p |\n|---|---|---|---|\n| Wan 3.0 | 30 J/s | 60 J/s | 120 J/s |\n| Wan 3.0 Prime | 40.8 J/s | 84 J/s | 168 J/s |\n\nOmitted parameters default to 5 seconds at 720p without audio (300 joules\nwith Wan 3.0). The response's `cost_joules` is the amount charged.",
 "operationId": "video_generate_from_image",
 "requestBody": {"content": {"application/json": {"schema": {"$ref": "#/components/schemas/VideoGenerateFromImageRequest"}}},
                 "required": true},
 "responses": )json" +
           response_set_json(job_created_response_json("Image-to-video job created response"),
                             {{"400", kRequestErrorInlineJson}, {"403", kRequestErrorInlineJson}}) + "}";
}

// There is no request body, only the "job_id" path parameter. The single extra status, 404, gives
// the set 200, 401, 402, 404, 429, 500.
std::string video_get_job_json() {
    return R"json({"tags": ["Video"], "summary": "Get video generation job status",
 "description": "Returns the current status of a video generation job, with the model,\nparameters and price it was generated with.\nWhen `status` is `\"completed\"`, the response includes `video_url` with a signed download URL.",
 "operationId": "video_get_job",
 "parameters": [{"name": "job_id", "in": "path",
   "description": "The video generation job ID returned by POST /v1/video/generate or /v1/video/generate_from_image",
   "required": true, "schema": {"type": "string"}}],
 "responses": )json" +
           response_set_json(video_job_response_json(), {{"404", kRequestErrorInlineJson}}) + "}";
}

// These responses are plain descriptions with no content and no 429, so this text is written out
// whole instead of being built with response_set_json.
constexpr std::string_view kModel3dGenerateFromImageJson = R"json(
{"tags": ["3D Model"], "summary": "Generate a 3D model from an image",
 "description": "Creates an async image-to-3D model generation job.\nReturns a `job_id` immediately — poll `GET /v1/model3d/job/{job_id}` until\n`status` is `\"completed\"`, then use `glb_url` to download the GLB file.",
 "operationId": "model3d_generate_from_image",
 "requestBody": {"description": "JSON with base64-encoded image and optional provider",
                 "content": {"application/json": {"schema": {"type": "string"}}}, "required": true},
 "responses": {"200": {"description": "Job created successfully"}, "401": {"description": "Unauthenticated"},
               "402": {"description": "Insufficient credits"}, "500": {"description": "Internal server error"}}}
)json";

// The set here is 200, 401, 404 and 500, with no 402 or 429.
constexpr std::string_view kModel3dGetJobJson = R"json(
{"tags": ["3D Model"], "summary": "Get 3D model generation job status",
 "description": "Returns the current status of a 3D model generation job.\nWhen `status` is `\"completed\"`, the response includes `glb_url` with a signed download URL.",
 "operationId": "model3d_get_job",
 "parameters": [{"name": "job_id", "in": "path",
   "description": "The 3D model generation job ID returned by POST /v1/model3d/generate_from_image",
   "required": true, "schema": {"type": "string"}}],
 "responses": {"200": {"description": "Job status retrieved"}, "401": {"description": "Unauthenticated"},
               "404": {"description": "Job not found"}, "500": {"description": "Internal server error"}}}
)json";

using test_support::operation_case;
using test_support::OperationCase;

// The generation operations collect their request body's type; the job status
// and the 3D model operations collect nothing.
std::vector<OperationCase> operation_cases() {
    using openapi::Method;
    // Each case gives the operation's name, path, method, expected JSON and the names its
    // collector should append. Only the two generation operations list a name, the schema their
    // request body refers to.
    return {
        operation_case<video_generate>("video_generate", "/video/generate", Method::Post, video_generate_json(),
                                       {"VideoGenerateRequest"}),
        operation_case<video_generate_from_image>("video_generate_from_image", "/video/generate_from_image",
                                                  Method::Post, video_generate_from_image_json(),
                                                  {"VideoGenerateFromImageRequest"}),
        operation_case<video_get_job>("video_get_job", "/video/job/{job_id}", Method::Get, video_get_job_json()),
        operation_case<model3d_generate_from_image>("model3d_generate_from_image", "/model3d/generate_from_image",
                                                    Method::Post, kModel3dGenerateFromImageJson),
        operation_case<model3d_get_job>("model3d_get_job", "/model3d/job/{job_id}", Method::Get, kModel3dGetJobJson),
    };
}

// One shared helper runs all five cases, so adding an operation means adding a case here.
TEST(VideoOperations, EachTaggedOperationIsWrittenAsGiven) {
    test_support::expect_operations_written_exactly(operation_cases());
}

// Each operation alone on its own path, in the slot of its method.
TEST(VideoOperations, EachRegistersUnderItsPathAndMethod) {
    test_support::expect_operations_registered_alone(operation_cases());
}

// Lengths in UTF-8 bytes, each em dash counting three.
TEST(VideoOperations, DescriptionsHaveTheirLengths) {
    // Both video descriptions hold one em dash each. The 3D model description has 197 characters
    // with one em dash, and UTF-8 gives that dash two more bytes than a character count does,
    // making 199.
    EXPECT_EQ(video_generate::operation().description->size(), 654u);
    EXPECT_EQ(video_generate_from_image::operation().description->size(), 699u);
    EXPECT_EQ(model3d_generate_from_image::operation().description->size(), 197u + 2u);
}

// The 200 of each set is the named response itself; the two extra RequestError
// statuses are equal copies.
TEST(VideoResponseSets, SuccessIsTheNamedResponse) {
    // The success status must hold a response equal by value to the data type's named response,
    // not merely one with the same description.
    EXPECT_EQ(video_generate::responses().at("200"), VideoGenerateData::response().response);
    EXPECT_EQ(video_generate_from_image::responses().at("200"), VideoGenerateFromImageData::response().response);
    EXPECT_EQ(video_get_job::responses().at("200"), VideoJobData::response().response);
    // The set is built once and both statuses are read from that copy. The expected text gives
    // both 400 and 403 the same inline error object.
    const openapi::Responses set = video_generate::responses();
    EXPECT_EQ(set.at("400"), set.at("403"));
}

TEST(VideoCollectors, EachAppendsItsRequestTypeOnly) {
    // The shared check comes first; the second part then turns each operation case into a
    // collector case.
    test_support::expect_operation_collectors_append(operation_cases());

    // Alone in a list, each collector gives exactly its names, each pair with
    // its type's schema.
    std::vector<test_support::CollectorCase> alone;
    // Only the two generation cases have collected names, so the expected pairs list just the two
    // request schemas. The job and 3D cases must add nothing.
    for (const OperationCase& c : operation_cases()) alone.push_back({c.name, c.collect, c.collected});
    test_support::expect_collectors_give(
        alone, {{"VideoGenerateRequest", VideoGenerateRequest::schema()},
                {"VideoGenerateFromImageRequest", VideoGenerateFromImageRequest::schema()}});
}

TEST(VideoInTheDocument, OperationsSchemasAndResponsesStandUnderTheirNames) {
    // The whole document is built once, and every check below reads from it.
    const openapi::Document document = build_document();
    // Each operation must sit alone under its own path in the assembled document.
    test_support::expect_alone_under_its_path<video_generate>(document);
    test_support::expect_alone_under_its_path<video_generate_from_image>(document);
    test_support::expect_alone_under_its_path<video_get_job>(document);
    test_support::expect_alone_under_its_path<model3d_generate_from_image>(document);
    test_support::expect_alone_under_its_path<model3d_get_job>(document);

    // All five video types must appear among the component schemas, the results as well as the
    // requests.
    test_support::expect_components_registered<VideoGenerateRequest, VideoGenerateData, VideoGenerateFromImageRequest,
                                               VideoGenerateFromImageData, VideoJobData>(document);

    // The three result types also stand as named responses, keyed by their type names, each equal
    // to what response() builds.
    const auto& responses = document.components->responses;
    EXPECT_EQ(responses.at("VideoGenerateData"), VideoGenerateData::response().response);
    EXPECT_EQ(responses.at("VideoGenerateFromImageData"), VideoGenerateFromImageData::response().response);
    EXPECT_EQ(responses.at("VideoJobData"), VideoJobData::response().response);

    // The results are documented among the components only; the requests are named by their bodies.
    std::string text;
    // The document is written to text, and a search then looks for the quoted reference string.
    // The closing quote in the search text keeps one name from matching inside a longer one.
    openapi::write_json(document, text);
    // No reference to a result schema may appear, because the responses carry their schemas
    // inline.
    for (const char* name : {"VideoGenerateData", "VideoGenerateFromImageData", "VideoJobData"})
        EXPECT_EQ(text.find("\"#/components/schemas/" + std::string(name) + "\""), std::string::npos) << name;
    // Each request schema must be referenced at least once, by its operation's request body.
    for (const char* name : {"VideoGenerateRequest", "VideoGenerateFromImageRequest"})
        EXPECT_NE(text.find("\"#/components/schemas/" + std::string(name) + "\""), std::string::npos) << name;
}

}  // namespace
