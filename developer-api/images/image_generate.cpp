/*
 * Builds the image generation request schema and the result schema. Both sizes share one helper
 * bounded from 128 to 1024. The result object comes from one helper, so the component and the
 * named response share its shape, and only the component adds the example PNG text.
 */
#include "images/image_generate.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "common/example_values.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// A nullable int32 size between 128 and 1024 pixels.
Schema size_property(std::string description) {
    // The bounds 128 and 1024 go into the minimum and maximum keywords. No default keyword is set,
    // so the default of 512 appears only in the description text.
    return integer()
        .nullable()
        .format("int32")
        .description(std::move(description))
        .maximum(std::int64_t{1024})
        .minimum(std::int64_t{128});
}

// The result object as both the component and the named response carry it;
// only the component adds the example.
ObjectBuilder image_generate_data_object() {
    return object()
        .required_property("image", string().description("Base64 encoded PNG image (without data URI prefix). Decode "
                                                         "with base64 and save as .png file."))
        .description("Image generation success response");
}

}  // namespace

// Only "prompt" is required. The 512 by 512 example request falls inside the bounds, and so do the
// described examples of 1024 by 512 and 512 by 768.
Schema ImageGenerateRequest::schema() {
    return object()
        .required_property("prompt", string().description("The prompt that is used to generate the image"))
        .property("width", size_property("Image width (128-1024, default 512)"))
        .property("height", size_property("Image height (128-1024, default 512)"))
        .example(JsonValue::object({
            {"prompt", "A serene Japanese garden with cherry blossoms, koi pond, and wooden bridge at sunset"},
            {"width", 512},
            {"height", 512},
        }))
        .description("Image generation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Landscape**: `{\"prompt\": \"A serene Japanese garden with cherry blossoms\", "
                     "\"width\": 1024, \"height\": 512}`\n"
                     "- **Portrait**: `{\"prompt\": \"Fantasy character portrait: elven mage\", \"width\": 512, "
                     "\"height\": 768}`\n"
                     "- **Minimal**: `{\"prompt\": \"A cute cartoon cat\"}` (uses default 512x512)");
}

Schema ImageGenerateData::schema() {
    return image_generate_data_object().example(JsonValue::object({{"image", kExamplePngBase64}}));
}

// Uses the same object as the component but without its example, inline under the success
// description.
NamedResponse ImageGenerateData::response() {
    return {std::string(schema_name),
            json_response("Image generation success response", image_generate_data_object())};
}

}  // namespace developer_api
