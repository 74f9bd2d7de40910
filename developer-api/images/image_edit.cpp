/*
 * Builds the image edit request schema and the result schema from object builder chains. Both
 * examples reuse the shared one-pixel PNG text: the request uses it as data URLs and the result
 * uses it as bare base64. The result object comes from one helper, so the component schema and the
 * named response share its shape. Only the component adds the example.
 */
#include "images/image_edit.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "common/example_values.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// A nullable int32 output size between 128 and 4096 pixels; the bounds are
// keywords only, the text does not state them.
Schema size_property(std::string description) {
    // Width and height share this helper, so both get the same range. The bounds 128 and 4096 go
    // into the minimum and maximum keywords as int64 values, not into the description.
    return integer()
        .nullable()
        .format("int32")
        .description(std::move(description))
        .maximum(std::int64_t{4096})
        .minimum(std::int64_t{128});
}

// The result object as both the component and the named response carry it;
// only the component adds the example.
ObjectBuilder image_edit_data_object() {
    // Builds a fresh builder on each call, so adding the example in ImageEditData::schema leaves
    // the response's copy without it.
    return object()
        .required_property("image", string().description("Base64 encoded edited image (without data URI prefix). "
                                                         "Decode with base64 and save with the appropriate "
                                                         "extension."))
        .required_property("mimetype",
                           string().description("Mimetype of the edited image (e.g., \"image/png\", \"image/jpeg\")"))
        .description("Image edit success response");
}

}  // namespace

Schema ImageEditRequest::schema() {
    // The example images carry the "data:image/png;base64," prefix to show the prefixed form the
    // image fields accept. The same text appears twice to show a two-item "images" list.
    const std::string data_url = "data:image/png;base64," + std::string(kExamplePngBase64);
    // The example sizes of 1024 by 1024 fall inside the 128 to 4096 range that size_property sets.
    JsonValue example = JsonValue::object({
        {"prompt", "Combine these two characters into a single scene"},
        {"images", JsonValue::array({data_url, data_url})},
        {"width", 1024},
        {"height", 1024},
    });

    // Only "prompt" is required; "image", "images", both sizes and "aspect_ratio" are nullable.
    // The choice between "image" and "images", and the precedence of "aspect_ratio" over the
    // sizes, are stated only in description text, not as schema keywords.
    return object()
        .required_property("prompt", string().description("The prompt that describes the desired edits or how to "
                                                          "combine the image(s)"))
        .property("image", string().nullable().description(
                               "Single base64 encoded image data (with or without data URL prefix like "
                               "\"data:image/png;base64,\"). Use for single-image edits."))
        .property("images", array(string()).nullable().description(
                                "Array of base64 encoded image data (with or without data URL prefix). Use to send "
                                "multiple images; only models that support multiple images (Nano Banana, Seedream "
                                "V4, Flux Kontext) use more than the first."))
        .property("width", size_property("Optional output image width. Honored exactly by custom-size models "
                                         "(Seedream V4); aspect-ratio-only models (Nano Banana, Flux Kontext) snap "
                                         "width/height to the nearest supported aspect ratio. Ignored if "
                                         "`aspect_ratio` is provided."))
        .property("height", size_property("Optional output image height. See `width` for per-model behavior. "
                                          "Ignored if `aspect_ratio` is provided."))
        .property("aspect_ratio",
                  string()
                      .nullable()
                      .description("Optional output aspect ratio in \"W:H\" form. Supported values: \"21:9\", "
                                   "\"16:9\", \"3:2\", \"4:3\", \"5:4\", \"1:1\", \"4:5\", \"3:4\", \"2:3\", "
                                   "\"9:16\", \"9:21\". Takes precedence over width/height. Aspect-ratio models "
                                   "(Nano Banana, Flux Kontext) snap to the nearest supported ratio; custom-size "
                                   "models (Seedream V4) derive dimensions from it.")
                      .example("16:9"))
        .example(std::move(example))
        .description("Image edit request.\n"
                     "\n"
                     "Provide source images via either `image` (single) or `images` (array). Sending\n"
                     "multiple images requires a model that supports it (e.g. Nano Banana, Seedream V4,\n"
                     "Flux Kontext) — those combine/use all images as context; single-image models use\n"
                     "only the first.\n"
                     "\n"
                     "# Examples\n"
                     "- **Single edit**: `{\"prompt\": \"Add a rainbow to the sky\", \"image\": \"<base64>\"}`\n"
                     "- **Style transfer**: `{\"prompt\": \"Transform to watercolor painting style\", "
                     "\"image\": \"<base64>\"}`\n"
                     "- **Combine images**: `{\"prompt\": \"Blend these images together\", "
                     "\"images\": [\"<base64>\", \"<base64>\"]}`");
}

// The example holds the bare base64 text without a data URL prefix, matching the field's described
// form, with "image/png" as its media type.
Schema ImageEditData::schema() {
    return image_edit_data_object().example(
        JsonValue::object({{"image", kExamplePngBase64}, {"mimetype", "image/png"}}));
}

// Passes the example-free object and its description to json_response, then pairs the result with
// the component name to form the named response.
NamedResponse ImageEditData::response() {
    return {std::string(schema_name), json_response("Image edit success response", image_edit_data_object())};
}

}  // namespace developer_api
