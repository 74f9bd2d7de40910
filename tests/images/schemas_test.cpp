// The twelve component schemas of the image and embeddings area, written
// exactly; their collectors; and the lengths of the long texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "embeddings/embeddings_operation.hpp"
#include "embeddings/request.hpp"
#include "embeddings/result.hpp"
#include "common/example_values.hpp"
#include "images/expected_images_json.hpp"
#include "images/image_edit.hpp"
#include "images/image_edit_operation.hpp"
#include "images/image_generate.hpp"
#include "images/image_generate_operation.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"

namespace {

using namespace developer_api;
using images_test::kPng;
using images_test::kPngDataUrl;
using images_test::with_member;

using test_support::SchemaCase;
using test_support::schema_case;

// The table of all twelve component schemas with their expected JSON. Three of the expected texts
// are built rather than literal: ImageGenerateData, ImageEditData and EmbeddingData take the
// data-object constants used for the responses and add an "example" member with with_member.
// ImageEditRequest places kPngDataUrl twice into its example's images array.
const std::vector<SchemaCase>& schema_cases() {
    // A function-local static, built once on the first call because several of its strings are
    // joined at run time. The collector test below reads the same table.
    static const std::vector<SchemaCase> cases = {
        schema_case<ImageGenerateRequest>("ImageGenerateRequest", R"json(
{"type": "object",
 "description": "Image generation request\n\n# Examples\n- **Landscape**: `{\"prompt\": \"A serene Japanese garden with cherry blossoms\", \"width\": 1024, \"height\": 512}`\n- **Portrait**: `{\"prompt\": \"Fantasy character portrait: elven mage\", \"width\": 512, \"height\": 768}`\n- **Minimal**: `{\"prompt\": \"A cute cartoon cat\"}` (uses default 512x512)",
 "required": ["prompt"],
 "properties": {
  "height": {"type": ["integer", "null"], "format": "int32", "description": "Image height (128-1024, default 512)",
             "maximum": 1024, "minimum": 128},
  "prompt": {"type": "string", "description": "The prompt that is used to generate the image"},
  "width": {"type": ["integer", "null"], "format": "int32", "description": "Image width (128-1024, default 512)",
            "maximum": 1024, "minimum": 128}},
 "example": {"height": 512,
             "prompt": "A serene Japanese garden with cherry blossoms, koi pond, and wooden bridge at sunset",
             "width": 512}}
)json"),
        schema_case<ImageGenerateData>(
            "ImageGenerateData",
            with_member(images_test::kImageGenerateDataObject, "example",
                        R"json({"image": ")json" + std::string(kPng) + "\"}")),
        schema_case<ImageEditRequest>("ImageEditRequest", R"json(
{"type": "object",
 "description": "Image edit request.\n\nProvide source images via either `image` (single) or `images` (array). Sending\nmultiple images requires a model that supports it (e.g. Nano Banana, Seedream V4,\nFlux Kontext) — those combine/use all images as context; single-image models use\nonly the first.\n\n# Examples\n- **Single edit**: `{\"prompt\": \"Add a rainbow to the sky\", \"image\": \"<base64>\"}`\n- **Style transfer**: `{\"prompt\": \"Transform to watercolor painting style\", \"image\": \"<base64>\"}`\n- **Combine images**: `{\"prompt\": \"Blend these images together\", \"images\": [\"<base64>\", \"<base64>\"]}`",
 "required": ["prompt"],
 "properties": {
  "aspect_ratio": {"type": ["string", "null"],
    "description": "Optional output aspect ratio in \"W:H\" form. Supported values: \"21:9\", \"16:9\", \"3:2\", \"4:3\", \"5:4\", \"1:1\", \"4:5\", \"3:4\", \"2:3\", \"9:16\", \"9:21\". Takes precedence over width/height. Aspect-ratio models (Nano Banana, Flux Kontext) snap to the nearest supported ratio; custom-size models (Seedream V4) derive dimensions from it.",
    "example": "16:9"},
  "height": {"type": ["integer", "null"], "format": "int32",
    "description": "Optional output image height. See `width` for per-model behavior. Ignored if `aspect_ratio` is provided.",
    "maximum": 4096, "minimum": 128},
  "image": {"type": ["string", "null"],
    "description": "Single base64 encoded image data (with or without data URL prefix like \"data:image/png;base64,\"). Use for single-image edits."},
  "images": {"type": ["array", "null"], "items": {"type": "string"},
    "description": "Array of base64 encoded image data (with or without data URL prefix). Use to send multiple images; only models that support multiple images (Nano Banana, Seedream V4, Flux Kontext) use more than the first."},
  "prompt": {"type": "string",
    "description": "The prompt that describes the desired edits or how to combine the image(s)"},
  "width": {"type": ["integer", "null"], "format": "int32",
    "description": "Optional output image width. Honored exactly by custom-size models (Seedream V4); aspect-ratio-only models (Nano Banana, Flux Kontext) snap width/height to the nearest supported aspect ratio. Ignored if `aspect_ratio` is provided.",
    "maximum": 4096, "minimum": 128}},
 "example": {"height": 1024, "images": [")json" + kPngDataUrl + R"json(", ")json" + kPngDataUrl + R"json("],
             "prompt": "Combine these two characters into a single scene", "width": 1024}}
)json"),
        schema_case<ImageEditData>(
            "ImageEditData",
            with_member(images_test::kImageEditDataObject, "example",
                        R"json({"image": ")json" + std::string(kPng) + R"json(", "mimetype": "image/png"})json")),
        schema_case<EmbeddingInput>("EmbeddingInput", R"json(
{"oneOf": [{"type": "string"}, {"type": "array", "items": {"type": "string"}}],
 "description": "Input text to embed: a single string or an array of strings (OpenAI-compatible)."}
)json"),
        schema_case<EmbeddingEncodingFormat>("EmbeddingEncodingFormat", R"json(
{"type": "string", "description": "Format of the returned embedding vectors.", "enum": ["float", "base64"]}
)json"),
        schema_case<EmbeddingModel>("EmbeddingModel", R"json(
{"type": "string",
 "description": "Selectable embedding model. Values match the launcher's embedding catalog; omit the\nfield to use the model currently selected in the launcher.",
 "enum": ["text-embedding-3-small", "text-embedding-3-large"]}
)json"),
        schema_case<EmbeddingRequest>("EmbeddingRequest", R"json(
{"type": "object",
 "description": "Embedding request.\n\nOpenAI-compatible: `input` may be a string or an array of strings, and the response\nreturns one embedding per input. Billed per input token.",
 "required": ["input"],
 "properties": {
  "dimensions": {"type": ["integer", "null"], "format": "int32",
    "description": "Reduce the output vector size (1..the model's native size). Only text-embedding-3\nmodels support this; the vector is truncated and renormalized. Omit for native size.",
    "example": 1024, "minimum": 1},
  "encoding_format": {"oneOf": [{"type": "null"},
    {"$ref": "#/components/schemas/EmbeddingEncodingFormat",
     "description": "Output format: `float` (JSON number array, default) or `base64` (base64 of\nlittle-endian f32 bytes — smaller and faster to parse for large batches)."}]},
  "input": {"$ref": "#/components/schemas/EmbeddingInput",
    "description": "Input text to embed: a single string or an array of strings (max 100 items per request)."},
  "model": {"oneOf": [{"type": "null"},
    {"$ref": "#/components/schemas/EmbeddingModel",
     "description": "Embedding model to use. Omit to use the model selected in the launcher."}]}},
 "example": {"input": "The quick brown fox jumps over the lazy dog", "model": "text-embedding-3-small"}}
)json"),
        schema_case<EmbeddingVector>("EmbeddingVector", R"json(
{"oneOf": [{"type": "array", "items": {"type": "number", "format": "float"}}, {"type": "string"}],
 "description": "An embedding vector: either a JSON float array or a base64 string (per `encoding_format`)."}
)json"),
        schema_case<EmbeddingItem>("EmbeddingItem", R"json(
{"type": "object", "description": "A single embedding object.", "required": ["object", "index", "embedding"],
 "properties": {
  "embedding": {"$ref": "#/components/schemas/EmbeddingVector",
    "description": "The embedding vector — a float array by default, or a base64 string when the request\nset `encoding_format: \"base64\"` (base64 of little-endian f32 bytes)."},
  "index": {"type": "integer", "format": "int32",
    "description": "0-based index of this embedding, matching the position of its input in the request."},
  "object": {"type": "string", "description": "Always \"embedding\"."}}}
)json"),
        schema_case<EmbeddingUsage>("EmbeddingUsage", R"json(
{"type": "object", "description": "Token usage for an embeddings request.",
 "required": ["prompt_tokens", "total_tokens"],
 "properties": {"prompt_tokens": {"type": "integer", "format": "int32"},
                "total_tokens": {"type": "integer", "format": "int32"}}}
)json"),
        schema_case<EmbeddingData>("EmbeddingData", with_member(images_test::kEmbeddingDataObject, "example", R"json(
{"data": [{"embedding": [0.0123, -0.0456, 0.0789], "index": 0, "object": "embedding"}],
 "model": "text-embedding-3-small", "object": "list", "usage": {"prompt_tokens": 9, "total_tokens": 9}}
)json")),
    };
    return cases;
}

// Checks the table itself before comparing each schema.
TEST(ImagesSchemas, EachComponentIsWrittenExactly) {
    // ASSERT stops the test at once if the table does not hold exactly twelve cases, so a dropped
    // or duplicated case is caught before the per-schema comparisons run.
    ASSERT_EQ(schema_cases().size(), 12u);
    // Also: two calls build equal schemas.
    test_support::expect_schemas_written_exactly(schema_cases());
}

// Bounds and example numbers are integers in the YAML form as well.
TEST(ImagesSchemas, WholeBoundsAreIntegersInYaml) {
    // In YAML each bound is searched for with its trailing line feed, so a value written as
    // "1024.0" would not match "maximum: 1024\n".
    const std::string generate = openapi::to_yaml(ImageGenerateRequest::schema());
    EXPECT_NE(generate.find("maximum: 1024\n"), std::string::npos);
    EXPECT_NE(generate.find("minimum: 128\n"), std::string::npos);
    const std::string edit = openapi::to_yaml(ImageEditRequest::schema());
    EXPECT_NE(edit.find("maximum: 4096\n"), std::string::npos);
    // EmbeddingRequest carries both a whole-number bound (minimum 1) and a whole-number example
    // (1024) on dimensions, so this covers examples as well as bounds.
    const std::string request = openapi::to_yaml(EmbeddingRequest::schema());
    EXPECT_NE(request.find("minimum: 1\n"), std::string::npos);
    EXPECT_NE(request.find("example: 1024\n"), std::string::npos);
    // No line in any of the three texts may end in ".0". The double form would write a whole value
    // that way, as json_double(100.0) gives "100.0" in the writer tests.
    for (const std::string* text : {&generate, &edit, &request}) EXPECT_EQ(text->find(".0\n"), std::string::npos);
}

// The long texts have their known lengths: the em dash counts three bytes.
TEST(ImagesSchemas, LongTextsHaveTheirGivenLengths) {
    // Only for object schemas whose description is set, because the optional is dereferenced
    // directly.
    auto description_of = [](const openapi::Schema& schema) { return *schema.as<openapi::ObjectSchema>().description; };
    // Counts decoded line feeds, not "\n" escapes in the source text.
    auto line_feeds = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };

    const std::string generate = description_of(ImageGenerateRequest::schema());
    // 318 bytes. The 5 line feeds are two for the blank line before "# Examples", one after that
    // heading, and one after each of the first two example bullets.
    EXPECT_EQ(generate.size(), 318u);
    EXPECT_EQ(line_feeds(generate), 5);

    const std::string edit = description_of(ImageEditRequest::schema());
    // The description is 573 bytes in total.
    EXPECT_EQ(edit.size(), 573u);  // 571 characters, the em dash taking three bytes
    // Looks for the three-byte UTF-8 form of the em dash itself, so replacing it with an ASCII
    // hyphen fails here as well as in the length check above.
    EXPECT_NE(edit.find("\xE2\x80\x94"), std::string::npos);

    // The shared example PNG in base64 must be 96 characters long and equal to the test's kPng, so
    // the schema examples and the expected texts use the same image.
    EXPECT_EQ(kExamplePngBase64.size(), 96u);
    EXPECT_EQ(kExamplePngBase64, kPng);
    // 118 = 96 + 22, where 22 is the length of the "data:image/png;base64," prefix that the
    // ImageEditRequest description mentions.
    EXPECT_EQ(kPngDataUrl.size(), 118u);
}

// ---------------------------------------------------------------------------
// Collectors

TEST(ImagesCollectors, AppendTheirPairsInOrderWithTheSchemasOfTheirTypes) {
    // Each case gives a label, a collector and the names it must append, in order. Operation
    // collectors put their request type first and then that type's references, e.g. embeddings
    // gives EmbeddingRequest and then the three names from EmbeddingRequest. Type collectors never
    // list themselves. EmbeddingData lists its own references EmbeddingItem and EmbeddingUsage
    // first, and then EmbeddingItem's collector adds EmbeddingVector. Neither image operation
    // collects its Data type.
    const std::vector<test_support::CollectorCase> cases = {
        {"image_generate", &image_generate::collect_schemas, {"ImageGenerateRequest"}},
        {"image_edit", &image_edit::collect_schemas, {"ImageEditRequest"}},
        {"embeddings", &embeddings::collect_schemas,
         {"EmbeddingRequest", "EmbeddingInput", "EmbeddingModel", "EmbeddingEncodingFormat"}},
        {"EmbeddingRequest", &EmbeddingRequest::collect_schemas,
         {"EmbeddingInput", "EmbeddingModel", "EmbeddingEncodingFormat"}},
        {"EmbeddingData", &EmbeddingData::collect_schemas, {"EmbeddingItem", "EmbeddingUsage", "EmbeddingVector"}},
        {"EmbeddingItem", &EmbeddingItem::collect_schemas, {"EmbeddingVector"}},
        {"ImageGenerateRequest", &ImageGenerateRequest::collect_schemas, {}},
        {"ImageGenerateData", &ImageGenerateData::collect_schemas, {}},
        {"ImageEditRequest", &ImageEditRequest::collect_schemas, {}},
        {"ImageEditData", &ImageEditData::collect_schemas, {}},
        {"EmbeddingInput", &EmbeddingInput::collect_schemas, {}},
        {"EmbeddingModel", &EmbeddingModel::collect_schemas, {}},
        {"EmbeddingEncodingFormat", &EmbeddingEncodingFormat::collect_schemas, {}},
        {"EmbeddingVector", &EmbeddingVector::collect_schemas, {}},
        {"EmbeddingUsage", &EmbeddingUsage::collect_schemas, {}},
    };

    // The schemas of the table above, keyed by name, go in with the cases, so the collected
    // schemas are checked against the same expected texts.
    test_support::expect_collectors_give(cases, test_support::schemas_by_name(schema_cases()));
}

TEST(ImagesCollectors, AppendAfterWhatTheListAlreadyHolds) {
    // Starts empty so that the only entries are the ones the two calls add.
    NamedSchemaList list;
    EmbeddingData::collect_schemas(list);
    // The second call appends the same three names again. Collectors neither clear the list nor
    // skip names already in it.
    EmbeddingData::collect_schemas(list);
    // Six entries in order: the first call's three names, then the same three again.
    EXPECT_EQ(test_support::names_of(list), (std::vector<std::string>{"EmbeddingItem", "EmbeddingUsage", "EmbeddingVector",
                                                        "EmbeddingItem", "EmbeddingUsage", "EmbeddingVector"}));
}

}  // namespace
