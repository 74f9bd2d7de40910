// The three operations of the image and embeddings area with their tags,
// request bodies and response sets, and the three named responses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "embeddings/embeddings_operation.hpp"
#include "embeddings/request.hpp"
#include "embeddings/result.hpp"
#include "images/expected_images_json.hpp"
#include "images/image_edit.hpp"
#include "images/image_edit_operation.hpp"
#include "images/image_generate.hpp"
#include "images/image_generate_operation.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"
#include "support/standard_responses.hpp"

namespace {

using namespace developer_api;
using test_support::compact;
using test_support::OperationCase;
using test_support::operation_case;
using test_support::kRequestErrorInlineJson;
using test_support::response_set_json;
using images_test::inline_response;

// These concept checks run at compile time, so if any of the three operation types stops meeting
// OperationSpec or ResponseSet, the build fails before any test can run.
static_assert(OperationSpec<image_generate> && OperationSpec<image_edit> && OperationSpec<embeddings>);
static_assert(ResponseSet<image_generate> && ResponseSet<image_edit> && ResponseSet<embeddings>);
// The table below takes the address of each result type's static response builder, so these three
// types must keep meeting ResponseType for it to compile.
static_assert(ResponseType<ImageGenerateData> && ResponseType<ImageEditData> && ResponseType<EmbeddingData>);

// ---------------------------------------------------------------------------
// Named responses

struct NamedResponseCase {
    // Used both as the trace label and as the value that the builder's NamedResponse::name must
    // equal, so it must match the name the builder sets, e.g. "ImageEditData".
    std::string_view name;
    // A static builder with no arguments. The test calls it twice per case to check that every
    // call gives an equal response.
    NamedResponse (*build)();
    // The whole response as JSON, built by inline_response from a description and the bare result
    // object, with no example member added.
    std::string expected_json;
};

// A function-local static, so the table is built once, on the first call, from strings that
// inline_response builds at run time. Every test then reads the same vector through the returned
// reference.
const std::vector<NamedResponseCase>& named_response_cases() {
    static const std::vector<NamedResponseCase> cases = {
        {"ImageGenerateData", &ImageGenerateData::response,
         inline_response("Image generation success response", images_test::kImageGenerateDataObject)},
        {"ImageEditData", &ImageEditData::response,
         inline_response("Image edit success response", images_test::kImageEditDataObject)},
        {"EmbeddingData", &EmbeddingData::response,
         inline_response("Embedding success response (OpenAI-compatible list).", images_test::kEmbeddingDataObject)},
    };
    return cases;
}

// The expected text wraps the bare data-object constants. The component schemas in schemas_test
// add an "example" member to these same constants, so this test shows that the response keeps the
// object inline without that example.
TEST(ImagesNamedResponses, CarryTheResultObjectInlineWithoutExample) {
    for (const NamedResponseCase& c : named_response_cases()) {
        // One test covers all three cases, so the trace adds the case name to any failure inside
        // the loop.
        SCOPED_TRACE(std::string(c.name));
        const NamedResponse named = c.build();
        EXPECT_EQ(named.name, c.name);
        // Both the written text and the expected literal pass through compact, so they are
        // compared in the same normalized form rather than by the literal's own layout.
        EXPECT_EQ(compact(openapi::to_json(named.response)), compact(c.expected_json));
        // A second call to the builder must give an equal Response, so a builder that changes
        // between calls fails here.
        EXPECT_EQ(named.response, c.build().response);
    }
}

// ---------------------------------------------------------------------------
// Operations

constexpr std::string_view kEmbeddingsDescription =
    R"json("Generate vector embeddings for input text. OpenAI-compatible (`POST /v1/embeddings`).\n\n**Input** — `input` is a single string or an array of strings. The response returns one\nembedding per input; `data[i]` corresponds to `input[i]`, `index` is the 0-based input\nposition, and results are returned **in input order** (ordering is guaranteed).\n\n**Models** — set `model`, or omit it to use the model selected in the launcher:\n| model | native dimensions |\n|---|---|\n| `text-embedding-3-small` (default) | 1536 |\n| `text-embedding-3-large` | 3072 |\n\n**Reduced dimensions** — pass `dimensions` (1..the model's native size) to shorten the\noutput; the provider truncates and renormalizes the vector. Only text-embedding-3 models\nsupport this. Omit for the native size.\n\n**Output format** — `encoding_format: \"float\"` (default) returns a JSON number array;\n`\"base64\"` returns each vector as base64 of its little-endian f32 bytes (smaller and\nfaster to parse for large batches). Decode: base64 → bytes → little-endian f32 array.\n\n**Limits** — max **100 inputs** per request; max **8192 tokens** per input\n(text-embedding-3). Billed per input token.\n\n**Profiles** — prefix the URL with a profile name to use that profile's embedding model:\n`POST /<profile-name>/v1/embeddings`.")json";

// Every example lists all four request fields in key order, with null for those left unset. The
// expected text must spell them out the same way, e.g. "4_dimensions" sets only dimensions and
// model.
constexpr std::string_view kEmbeddingsExamples = R"json(
{"1_single": {"value": {"dimensions": null, "encoding_format": null,
                        "input": "The quick brown fox jumps over the lazy dog", "model": null}},
 "2_batch": {"value": {"dimensions": null, "encoding_format": null,
                       "input": ["first sentence", "second sentence", "third sentence"], "model": null}},
 "3_model": {"value": {"dimensions": null, "encoding_format": null, "input": "text to embed",
                       "model": "text-embedding-3-small"}},
 "4_dimensions": {"value": {"dimensions": 1024, "encoding_format": null, "input": "text to embed",
                            "model": "text-embedding-3-large"}},
 "5_base64": {"value": {"dimensions": null, "encoding_format": "base64", "input": ["a", "b"], "model": null}}}
)json";

// Each case pairs an operation type with its id, path, method and full expected JSON. The JSON is
// joined from pieces so that the 200 response comes from the same inline_response helper as the
// named responses, and response_set_json is given only the statuses particular to that operation,
// e.g. 403 for image_generate or 400 and 422 for image_edit.
const std::vector<OperationCase>& operation_cases() {
    using openapi::Method;
    // Built once on the first call, like the named-response table, because its strings are joined
    // at run time.
    static const std::vector<OperationCase> cases = {
        operation_case<image_generate>("image_generate", "/image/generate", Method::Post,
         R"json({"tags": ["Image"], "summary": "Generate an image from a text prompt",
          "description": "Generate an image using AI from a text prompt. The image is returned as a base64-encoded PNG.\nCosts 3 joules per generation.",
          "operationId": "image_generate",
          "requestBody": {"content": {"application/json": {"schema": {"$ref": "#/components/schemas/ImageGenerateRequest"}}},
                          "required": true},
          "responses": )json" +
             response_set_json(inline_response("Image generation success response",
                                               images_test::kImageGenerateDataObject),
                               {{"403", kRequestErrorInlineJson}}) +
             "}"),
        operation_case<image_edit>("image_edit", "/image/edit", Method::Post,
         R"json({"tags": ["Image"], "summary": "Edit an image using AI",
          "description": "Create an image from one or more source images based on a text prompt.\nWhen multiple images are provided, they can be combined or used together as context.\nCosts 10 joules per edit.",
          "operationId": "image_edit",
          "requestBody": {"content": {"application/json": {"schema": {"$ref": "#/components/schemas/ImageEditRequest"}}},
                          "required": true},
          "responses": )json" +
             response_set_json(inline_response("Image edit success response", images_test::kImageEditDataObject),
                               {{"400", kRequestErrorInlineJson}, {"422", kRequestErrorInlineJson}}) +
             "}"),
        operation_case<embeddings>("embeddings", "/embeddings", Method::Post,
         R"json({"tags": ["Embeddings"], "summary": "Create embeddings", "description": )json" +
             std::string(kEmbeddingsDescription) + R"json(, "operationId": "embeddings",
          "requestBody": {"content": {"application/json": {
                             "schema": {"$ref": "#/components/schemas/EmbeddingRequest"},
                             "examples": )json" +
             std::string(kEmbeddingsExamples) + R"json(}}, "required": true},
          "responses": )json" +
             response_set_json(inline_response("Embedding success response (OpenAI-compatible list).",
                                               images_test::kEmbeddingDataObject),
                               {{"400", kRequestErrorInlineJson}}) +
             "}"),
    };
    return cases;
}

// The builders set no tag of their own and build equal operations on every call.
TEST(ImagesOperations, TaggedOperationsAreWrittenExactly) {
    // Applies the shared exact-writing check to all three cases at once.
    test_support::expect_operations_written_exactly(operation_cases());
}

// The response keys come out in text order, not in the order they were added. For three-digit
// codes this matches numeric order, e.g. "400" before "401" and "422" after "402" for image_edit.
TEST(ImagesOperations, StatusesComeOutInTextOrder) {
    // Collects the keys in the order the Responses container yields them, so the comparison checks
    // iteration order as well as membership.
    auto statuses_of = [](const openapi::Responses& set) {
        std::vector<std::string> statuses;
        for (const auto& [status, response] : set) statuses.push_back(status);
        return statuses;
    };
    // The five statuses common to all three operations are 200, 401, 402, 429 and 500.
    // image_generate adds 403, image_edit adds 400 and 422, and embeddings adds 400.
    EXPECT_EQ(statuses_of(image_generate::responses()),
              (std::vector<std::string>{"200", "401", "402", "403", "429", "500"}));
    EXPECT_EQ(statuses_of(image_edit::responses()),
              (std::vector<std::string>{"200", "400", "401", "402", "422", "429", "500"}));
    EXPECT_EQ(statuses_of(embeddings::responses()),
              (std::vector<std::string>{"200", "400", "401", "402", "429", "500"}));
}

// The 200 entry is the named response, its name dropped; the extra statuses are equal.
TEST(ImagesOperations, ResponseSetsEmbedTheNamedResponses) {
    // The 200 entry must equal just the response part of the named response. The name is not part
    // of the entry.
    EXPECT_EQ(image_generate::responses().at("200"), ImageGenerateData::response().response);
    EXPECT_EQ(image_edit::responses().at("200"), ImageEditData::response().response);
    EXPECT_EQ(embeddings::responses().at("200"), EmbeddingData::response().response);
    // Both statuses use kRequestErrorInlineJson in the expected text, and this line checks that
    // the built Response values are equal as well.
    EXPECT_EQ(image_edit::responses().at("400"), image_edit::responses().at("422"));
}

TEST(ImagesOperations, EmbeddingsDescriptionHasItsGivenLength) {
    // The operation must carry a description, because the optional is dereferenced without a
    // check.
    const std::string description = *embeddings::operation().description;
    // This counts bytes, not characters. The text holds multi-byte UTF-8 characters such as the em
    // dash and the arrow, so adding or removing one shifts the count by more than one.
    EXPECT_EQ(description.size(), 1283u);
    // This counts decoded line feeds, so each "\n" escape in kEmbeddingsDescription counts once.
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 24);
}

// Each stands alone as the POST of its own path, under its own operation id;
// registered together, the three take three path items.
TEST(ImagesOperations, EachRegistersAsPostOnItsOwnPath) {
    // The shared check registers each case into its own fresh set of paths.
    test_support::expect_operations_registered_alone(operation_cases());
    // A single Paths that all three cases register into, to see how their path items combine.
    openapi::Paths paths;
    for (const OperationCase& c : operation_cases()) {
        SCOPED_TRACE(std::string(c.name));
        // The operation id must equal the case name, e.g. "embeddings".
        EXPECT_EQ(c.tagged().operationId, c.name);
        c.register_in(paths);
    }
    // The three paths are distinct, so three items are expected. Two operations on the same path
    // would give fewer.
    EXPECT_EQ(paths.items.size(), 3u);
}

}  // namespace
