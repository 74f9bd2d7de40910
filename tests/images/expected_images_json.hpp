// Expected JSON texts of the image and embeddings area, written out by hand
// in the compact form of test_support::compact.
#pragma once

#include <string>
#include <string_view>

#include "support/json_text.hpp"

namespace images_test {

// The one-pixel PNG of the image examples, and the same picture as a data URL.
inline constexpr std::string_view kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
inline const std::string kPngDataUrl = "data:image/png;base64," + std::string(kPng);

// The result objects as the named responses carry them inline, without an example.
inline constexpr std::string_view kImageGenerateDataObject = R"json(
{"type": "object", "description": "Image generation success response", "required": ["image"],
 "properties": {"image": {"type": "string",
   "description": "Base64 encoded PNG image (without data URI prefix). Decode with base64 and save as .png file."}}}
)json";

inline constexpr std::string_view kImageEditDataObject = R"json(
{"type": "object", "description": "Image edit success response", "required": ["image", "mimetype"],
 "properties": {
  "image": {"type": "string",
   "description": "Base64 encoded edited image (without data URI prefix). Decode with base64 and save with the appropriate extension."},
  "mimetype": {"type": "string", "description": "Mimetype of the edited image (e.g., \"image/png\", \"image/jpeg\")"}}}
)json";

inline constexpr std::string_view kEmbeddingDataObject = R"json(
{"type": "object", "description": "Embedding success response (OpenAI-compatible list).",
 "required": ["object", "data", "model", "usage"],
 "properties": {
  "data": {"type": "array", "items": {"$ref": "#/components/schemas/EmbeddingItem"},
           "description": "One embedding per input, returned in input order (`data[i]` matches `input[i]`)."},
  "model": {"type": "string", "description": "The model that produced the embeddings."},
  "object": {"type": "string", "description": "Always \"list\"."},
  "usage": {"$ref": "#/components/schemas/EmbeddingUsage", "description": "Token usage for the request."}}}
)json";

// A compact object with one more member at its end.
inline std::string with_member(std::string_view object_json, std::string_view key, std::string_view value_json) {
    std::string text = test_support::compact(object_json);
    text.pop_back();  // the closing brace
    return text + ",\"" + std::string(key) + "\":" + test_support::compact(value_json) + "}";
}

// A named response whose one content entry holds the object inline.
inline std::string inline_response(std::string_view description, std::string_view object_json) {
    return "{\"description\":\"" + std::string(description) + "\",\"content\":{\"application/json\":{\"schema\":" +
           test_support::compact(object_json) + "}}}";
}

}  // namespace images_test
