#include "video/generate_from_image.hpp"

#include <string_view>

#include "common/request_error.hpp"
#include "video/example_values.hpp"
#include "video/job_created.hpp"

namespace developer_api {

using namespace openapi;

namespace {

constexpr std::string_view kVideoGenerateFromImageDataDescription = "Image-to-video job created response";

}  // namespace

Schema VideoGenerateFromImageRequest::schema() {
    return object()
        .required_property("prompt", string().description(
                                         "Text prompt describing how to animate the image. Maximum 1024 tokens."))
        .required_property("image", string().description("Base64 encoded source image (without data URI prefix)"))
        .property("end_image", string().nullable().description(
                                   "Optional base64 encoded last frame; the video moves from `image` to it."))
        .property("aspect_ratio",
                  string().nullable().description(
                      "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\n"
                      "Defaults to \"adaptive\", which follows the input image."))
        .property("resolution", string().nullable().description(
                                    "Output resolution: \"480p\", \"720p\" or \"1080p\". Defaults to \"720p\"."))
        .property("duration", integer().nullable().format("int32").description(
                                  "Video length in seconds, 2-30. Defaults to 5. The price scales with it."))
        .property("audio", boolean().nullable().description(
                               "Generate a synchronized soundtrack. Defaults to false. Does not change the price."))
        .property("thinking", boolean().nullable().description(
                                  "Let the model reason about the scene before generating. Defaults to false.\n"
                                  "Does not change the price."))
        .property("prompt_expansion",
                  boolean().nullable().description(
                      "Let the model rewrite the prompt. Defaults to true; disabling it saves 20-60\n"
                      "seconds but usually lowers quality."))
        .property("seed", integer().nullable().format("int32").description(
                              "Seed for reproducible output, 0-2147483647. Random when omitted."))
        .example(JsonValue::object({{"prompt", "The cat slowly blinks and flicks its tail"},
                                    {"image", JsonValue(video_examples::one_pixel_png_base64)},
                                    {"resolution", "720p"},
                                    {"duration", 5u},
                                    {"audio", false}}))
        .description("Image-to-video generation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Animate image**: `{\"prompt\": \"The cat slowly blinks and flicks its tail\", "
                     "\"image\": \"<base64>\", \"resolution\": \"720p\", \"duration\": 5}`");
}

Schema VideoGenerateFromImageData::schema() {
    return video_job_created::schema(kVideoGenerateFromImageDataDescription);
}

NamedResponse VideoGenerateFromImageData::response() {
    return video_job_created::response(schema_name, kVideoGenerateFromImageDataDescription);
}

Responses video_generate_from_image_responses() {
    return response_set(VideoGenerateFromImageData::response().response, {"403", "400"});
}

}  // namespace developer_api
