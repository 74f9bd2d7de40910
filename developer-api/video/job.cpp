/*
 * Describes one video job's state for the job-status answer. schema() lists the job's fields, and
 * response() wraps that schema with an example of a finished job under the type's schema_name.
 */
#include "video/job.hpp"

#include "common/example_values.hpp"
#include "common/named_response.hpp"
#include "video/example_values.hpp"

namespace developer_api {

using namespace openapi;

Schema VideoJobData::schema() {
    // Only id, status and created_at are required; every other field is nullable. video_url is
    // only filled for completed jobs, error_message only for failed ones, and provider can be
    // absent on older jobs, so clients must handle each of them missing.
    return object()
        .required_property("id", string().description("Unique job ID"))
        .required_property("status", string().description(kJobStatusDescription))
        .property("prompt", string().nullable().description("The prompt used for generation"))
        .property("aspect_ratio", string().nullable().description("Video aspect ratio used for generation"))
        .property("video_url", string().nullable().description(
                                   "Signed URL to download the video (only present when status is \"completed\")"))
        .property("error_message", string().nullable().description(
                                       "Error details (only present when status is \"failed\")"))
        .required_property("created_at", string().description(kJobCreatedAtDescription))
        .property("provider", string().nullable().description(
                                  "Video model ID, e.g. \"fal-wan-3.0\" (absent for jobs created before September 2026)"))
        .property("model_name", string().nullable().description("Video model name, e.g. \"Wan 3.0\""))
        .property("resolution", string().nullable().description("Output resolution"))
        .property("duration", integer().nullable().format("int32").description("Video length in seconds"))
        .property("audio", boolean().nullable().description("Whether a soundtrack was generated"))
        .property("thinking", boolean().nullable().description("Whether enhanced reasoning was enabled"))
        .property("seed", integer().nullable().format("int32").description("The seed used (once completed) or requested"))
        .property("cost_joules", number().nullable().format("double").description("Joules charged for this video"))
        .description("Video generation job status and result");
}

NamedResponse VideoJobData::response() {
    // The example is a completed job, the one status under which video_url is filled. It carries
    // the three required fields plus prompt, aspect_ratio and video_url, and leaves out every
    // numeric and boolean field.
    const JsonValue example = JsonValue::object({{"id", JsonValue(kExampleJobId)},
                                                 {"status", "completed"},
                                                 {"prompt", "The cat slowly blinks and flicks its tail"},
                                                 {"aspect_ratio", "16:9"},
                                                 {"video_url", JsonValue(video_examples::signed_video_url())},
                                                 {"created_at", kExampleJobCreatedAt}});
    // Passes schema_name, so the response is registered under "VideoJobData", the same key the
    // component schema uses.
    return inline_named_response(schema_name, schema(), example);
}

}  // namespace developer_api
