/*
 * Builds the three video operations: two generation jobs that share one model-and-price text, and
 * the job-status query. Each responses() builds its map from the data type's success answer plus
 * extra codes passed to response_set, and operation() stores that same map, so the two agree. Each
 * description is its job-specific half ending in a line feed, then kModelAndPrice starting with
 * another, which leaves a blank line between. The 300-joule default in the shared text is 5 s × 60
 * J/s at 720p, so it must change with the table.
 */
#include "video/video_operations.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "common/request_error.hpp"
#include "video/job.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// The second half of both generation descriptions: the model, its price per
// second and what omitted parameters cost.
constexpr std::string_view kModelAndPrice =
    "\n"
    "The video model is the one the player picked in the Quorvex App (Wan 3.0 by\n"
    "default, or Wan 3.0 Prime), or the model of the AI profile in the URL. The\n"
    "price is per generated second:\n"
    "\n"
    "| Model | 480p | 720p | 1080p |\n"
    "|---|---|---|---|\n"
    "| Wan 3.0 | 30 J/s | 60 J/s | 120 J/s |\n"
    "| Wan 3.0 Prime | 40.8 J/s | 84 J/s | 168 J/s |\n"
    "\n"
    "Omitted parameters default to 5 seconds at 720p without audio (300 joules\n"
    "with Wan 3.0). The response's `cost_joules` is the amount charged.";

}  // namespace

// The codes 403 and 400 are added to the success answer; the header says both carry the
// RequestError body.
Responses video_generate::responses() { return response_set(VideoGenerateData::response().response, {"403", "400"}); }

Operation video_generate::operation() {
    Operation result;
    result.requestBody = json_request_body(ref(VideoGenerateRequest::schema_name));
    result.responses = responses();
    result.operationId = "video_generate";
    result.summary = "Generate a video from a text prompt";
    // The description is assigned before being extended through the dereference below, so it holds
    // a value when += runs.
    result.description =
        "Creates an async text-to-video generation job.\n"
        "Returns a `job_id` immediately — poll `GET /v1/video/job/{job_id}` until\n"
        "`status` is `\"completed\"`, then use `video_url` to download the mp4.\n";
    *result.description += kModelAndPrice;
    return result;
}

// The same extra codes as text-to-video; only the type of the success answer differs.
Responses video_generate_from_image::responses() {
    return response_set(VideoGenerateFromImageData::response().response, {"403", "400"});
}

Operation video_generate_from_image::operation() {
    Operation result;
    result.requestBody = json_request_body(ref(VideoGenerateFromImageRequest::schema_name));
    result.responses = responses();
    result.operationId = "video_generate_from_image";
    result.summary = "Generate a video from an image and text prompt";
    result.description =
        "Creates an async image-to-video generation job; `end_image` optionally sets\n"
        "the last frame. Returns a `job_id` immediately — poll\n"
        "`GET /v1/video/job/{job_id}` until `status` is `\"completed\"`, then use\n"
        "`video_url` to download the mp4.\n";
    *result.description += kModelAndPrice;
    return result;
}

// Adds only 404 to the status answer, with none of the 400 or 403 that the generation jobs have.
Responses video_get_job::responses() { return response_set(VideoJobData::response().response, {"404"}); }

Operation video_get_job::operation() {
    Operation result;
    result.responses = responses();
    result.operationId = "video_get_job";
    result.summary = "Get video generation job status";
    result.description =
        "Returns the current status of a video generation job, with the model,\n"
        "parameters and price it was generated with.\n"
        "When `status` is `\"completed\"`, the response includes `video_url` with a signed download URL.";
    // The name must match the {job_id} placeholder in the path.
    result.parameters = std::vector<Parameter>{
        parameter("job_id", ParameterLocation::Path,
                  "The video generation job ID returned by POST /v1/video/generate or /v1/video/generate_from_image",
                  true, string()),
    };
    return result;
}

}  // namespace developer_api
