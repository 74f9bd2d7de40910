/*
 * Builds the image-to-video request schema by adding the shared generation options to an object of
 * its own four fields. It also builds the job-created answer from the shared video_job_created
 * helpers, under this type's name.
 */
#include "video/generate_from_image.hpp"

#include "common/example_values.hpp"
#include "video/job_created.hpp"
#include "video/request_options.hpp"

namespace developer_api {

using namespace openapi;

Schema VideoGenerateFromImageRequest::schema() {
    // The object gets prompt, image, end_image and aspect_ratio here and six optional fields from
    // with_generation_options, so ten properties, of which only prompt and image are required.
    // Three of the example's five members (resolution, duration, audio) are among the six added
    // fields.
    return with_generation_options(object()
            .required_property("prompt", string().description(
                                             "Text prompt describing how to animate the image. Maximum 1024 tokens."))
            .required_property("image", string().description("Base64 encoded source image (without data URI prefix)"))
            .property("end_image", string().nullable().description(
                                       "Optional base64 encoded last frame; the video moves from `image` to it."))
            .property("aspect_ratio",
                      string().nullable().description(
                          "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\n"
                          "Defaults to \"adaptive\", which follows the input image.")))
        .example(JsonValue::object({{"prompt", "The cat slowly blinks and flicks its tail"},
                                    {"image", JsonValue(kExamplePngBase64)},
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
    // The fields, job_id required and cost_joules optional, come from the shared helper; only this
    // description is given here.
    return video_job_created::schema("Image-to-video job created response");
}

NamedResponse VideoGenerateFromImageData::response() {
    // Passes this type's own schema() and schema_name, so the response is keyed by the same name
    // as the component schema.
    return video_job_created::response(schema_name, schema());
}

}  // namespace developer_api
