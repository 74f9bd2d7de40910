// Expected JSON texts of the video area, written out by hand: the component
// schemas, which the named responses repeat inline, and the examples that
// stand on the responses' content.
#pragma once

#include <string>
#include <string_view>

namespace video_test {

// Schema of the text-to-video request. Only "prompt" is required; every other property's type
// lists "null" beside its base type, so it may be left out or sent as null. The raw string begins
// and ends with a newline and is spread over many lines, so it differs from the written output in
// whitespace; the tests reach it through the schema cases and compare it by content.
inline constexpr std::string_view kVideoGenerateRequestJson = R"json(
{"type": "object",
 "description": "Text-to-video generation request\n\n# Examples\n- **Generate video**: `{\"prompt\": \"A spaceship flying through a nebula\", \"aspect_ratio\": \"16:9\", \"resolution\": \"720p\", \"duration\": 5}`",
 "required": ["prompt"],
 "properties": {
  "aspect_ratio": {"type": ["string", "null"],
    "description": "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\nDefaults to \"1:1\"; \"adaptive\" lets the model choose."},
  "audio": {"type": ["boolean", "null"],
    "description": "Generate a synchronized soundtrack. Defaults to false. Does not change the price."},
  "duration": {"type": ["integer", "null"], "format": "int32",
    "description": "Video length in seconds, 2-30. Defaults to 5. The price scales with it."},
  "prompt": {"type": "string", "description": "Text prompt describing the video to generate. Maximum 1024 tokens."},
  "prompt_expansion": {"type": ["boolean", "null"],
    "description": "Let the model rewrite the prompt. Defaults to true; disabling it saves 20-60\nseconds but usually lowers quality."},
  "resolution": {"type": ["string", "null"],
    "description": "Output resolution: \"480p\", \"720p\" or \"1080p\". Defaults to \"720p\"."},
  "seed": {"type": ["integer", "null"], "format": "int32",
    "description": "Seed for reproducible output, 0-2147483647. Random when omitted."},
  "thinking": {"type": ["boolean", "null"],
    "description": "Let the model reason about the scene before generating. Defaults to false.\nDoes not change the price."}},
 "example": {"aspect_ratio": "16:9", "audio": false, "duration": 5, "prompt": "A spaceship flying through a nebula",
             "resolution": "720p"}}
)json";

// Schema of the image-to-video request. It differs from the text request in requiring "image" as
// well as "prompt", in adding "end_image", and in the default stated for "aspect_ratio". Its
// example leaves out "aspect_ratio" and "seed" and carries the full base64 image and a "duration"
// of 5. The schemas test reads those two values back, the duration as an unsigned integer.
inline constexpr std::string_view kVideoGenerateFromImageRequestJson = R"json(
{"type": "object",
 "description": "Image-to-video generation request\n\n# Examples\n- **Animate image**: `{\"prompt\": \"The cat slowly blinks and flicks its tail\", \"image\": \"<base64>\", \"resolution\": \"720p\", \"duration\": 5}`",
 "required": ["prompt", "image"],
 "properties": {
  "aspect_ratio": {"type": ["string", "null"],
    "description": "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\nDefaults to \"adaptive\", which follows the input image."},
  "audio": {"type": ["boolean", "null"],
    "description": "Generate a synchronized soundtrack. Defaults to false. Does not change the price."},
  "duration": {"type": ["integer", "null"], "format": "int32",
    "description": "Video length in seconds, 2-30. Defaults to 5. The price scales with it."},
  "end_image": {"type": ["string", "null"],
    "description": "Optional base64 encoded last frame; the video moves from `image` to it."},
  "image": {"type": "string", "description": "Base64 encoded source image (without data URI prefix)"},
  "prompt": {"type": "string",
    "description": "Text prompt describing how to animate the image. Maximum 1024 tokens."},
  "prompt_expansion": {"type": ["boolean", "null"],
    "description": "Let the model rewrite the prompt. Defaults to true; disabling it saves 20-60\nseconds but usually lowers quality."},
  "resolution": {"type": ["string", "null"],
    "description": "Output resolution: \"480p\", \"720p\" or \"1080p\". Defaults to \"720p\"."},
  "seed": {"type": ["integer", "null"], "format": "int32",
    "description": "Seed for reproducible output, 0-2147483647. Random when omitted."},
  "thinking": {"type": ["boolean", "null"],
    "description": "Let the model reason about the scene before generating. Defaults to false.\nDoes not change the price."}},
 "example": {"audio": false, "duration": 5,
             "image": "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
             "prompt": "The cat slowly blinks and flicks its tail", "resolution": "720p"}}
)json";

// The job-created object under its own description.
inline std::string job_created_json(std::string_view description) {
    // The description is spliced in as it stands, with no escaping, so it must hold no quote or
    // backslash. The two job-created data types share this object and differ only in the
    // description passed in. Only "job_id" is required. Its description contains an em dash, three
    // bytes in UTF-8: 68 characters make 70 bytes, the length the schemas test checks.
    return R"json({"type": "object", "description": ")json" + std::string(description) + R"json(",
 "required": ["job_id"],
 "properties": {
  "cost_joules": {"type": ["number", "null"], "format": "double",
    "description": "Joules charged for this video (model, resolution and duration)"},
  "job_id": {"type": "string",
    "description": "Job ID — poll GET /v1/video/job/{job_id} until status is \"completed\""}}})json";
}

// Schema of a job's status and result. The same text serves as the VideoJobData component and as
// the schema the job response carries inline. Only "id", "status" and "created_at" are required;
// every other field is nullable because most of them are filled only at certain statuses.
inline constexpr std::string_view kVideoJobDataJson = R"json(
{"type": "object", "description": "Video generation job status and result",
 "required": ["id", "status", "created_at"],
 "properties": {
  "aspect_ratio": {"type": ["string", "null"], "description": "Video aspect ratio used for generation"},
  "audio": {"type": ["boolean", "null"], "description": "Whether a soundtrack was generated"},
  "cost_joules": {"type": ["number", "null"], "format": "double", "description": "Joules charged for this video"},
  "created_at": {"type": "string", "description": "ISO 8601 timestamp of when the job was created"},
  "duration": {"type": ["integer", "null"], "format": "int32", "description": "Video length in seconds"},
  "error_message": {"type": ["string", "null"],
    "description": "Error details (only present when status is \"failed\")"},
  "id": {"type": "string", "description": "Unique job ID"},
  "model_name": {"type": ["string", "null"], "description": "Video model name, e.g. \"Wan 3.0\""},
  "prompt": {"type": ["string", "null"], "description": "The prompt used for generation"},
  "provider": {"type": ["string", "null"],
    "description": "Video model ID, e.g. \"fal-wan-3.0\" (absent for jobs created before September 2026)"},
  "resolution": {"type": ["string", "null"], "description": "Output resolution"},
  "seed": {"type": ["integer", "null"], "format": "int32", "description": "The seed used (once completed) or requested"},
  "status": {"type": "string",
    "description": "Current job status: \"pending\", \"processing\", \"completed\", or \"failed\""},
  "thinking": {"type": ["boolean", "null"], "description": "Whether enhanced reasoning was enabled"},
  "video_url": {"type": ["string", "null"],
    "description": "Signed URL to download the video (only present when status is \"completed\")"}}}
)json";

// Example on the content of both job-created responses, whichever generation request made the job.
// It holds only the one required field.
inline constexpr std::string_view kJobCreatedExampleJson = R"json({"job_id": "a1b2c3d4-e5f6-7890-abcd-ef1234567890"})json";

// The finished-job example with the signed download address put in.
inline std::string finished_job_example_json(std::string_view video_url) {
    // The address is inserted without escaping, so it must hold no quote or backslash. The example
    // carries all three required fields of the job schema, "id", "status" and "created_at", and
    // leaves out the nullable ones it does not need.
    return R"json({"aspect_ratio": "16:9", "created_at": "2026-02-18T12:00:00Z",
 "id": "a1b2c3d4-e5f6-7890-abcd-ef1234567890", "prompt": "The cat slowly blinks and flicks its tail",
 "status": "completed", "video_url": ")json" +
           std::string(video_url) + R"json("})json";
}

}  // namespace video_test
