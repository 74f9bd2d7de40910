/*
 * Builds the OpenAPI operation for each sprite endpoint: each function fills a fresh Operation
 * with its id, summary, description, request body and a response map written in place, then
 * returns it. Request and success bodies appear only as references by schema_name, so each type's
 * collector must list those schemas for the references to resolve. The error entries come from the
 * shared helpers of the request-error header, or from plain response texts.
 */
#include "sprites/sprite_operations.hpp"

#include <vector>

#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Operation sprite_generate::operation() {
    Operation op;
    op.operationId = "sprite_generate";
    op.summary = "Generate a sprite image";
    op.description =
        "Enqueues an async image generation job and tags it as a sprite asset.\n"
        "Returns a `job_id` immediately — poll `GET /v1/sprite/job/{job_id}` until\n"
        "`status` is `\"completed\"`, then use the returned asset URL to download the sprite image.\n"
        "To animate the result into a spritesheet, pass the resulting `asset_id` to `POST /v1/sprite/animate`.";
    // Only a reference is stored here; SpriteGenerateRequest reaches the components because the
    // collector lists it first.
    op.requestBody = json_request_body(ref(SpriteGenerateRequest::schema_name));
    op.responses = {
        {"200", json_response("Job created successfully", ref(SpriteGenerateJobCreated::schema_name))},
        {"401", plain_unauthenticated_response()},
        {"402", plain_insufficient_credits_response()},
        {"500", internal_error_response()},
    };
    return op;
}

Operation sprite_animate::operation() {
    Operation op;
    op.operationId = "sprite_animate";
    op.summary = "Animate a sprite";
    op.description =
        "Enqueues an async sprite animation job that converts an existing image asset into\n"
        "an animated spritesheet and GIF. Returns a `job_id` immediately — poll\n"
        "`GET /v1/sprite/job/{job_id}` until `status` is `\"completed\"`.\n"
        "\n"
        "Requires an `Idempotency-Key` header (any unique string, e.g. a UUID).\n"
        "Costs 100 joules per job.";
    // The header is marked required by the true argument, which matches the 400 answer for a
    // missing key below.
    op.parameters = std::vector<Parameter>{
        parameter("Idempotency-Key", ParameterLocation::Header, "Unique key to prevent duplicate jobs (e.g. a UUID)",
                  true, string()),
    };
    op.requestBody = json_request_body(ref(SpriteAnimateRequest::schema_name));
    // Success here is 202, not 200 as in generate: a repeated key for the same job returns that
    // job under 202, while a key already tied to a different job gets 409.
    op.responses = {
        {"202", json_response("Job enqueued or idempotent existing job returned",
                              ref(SpriteAnimateJobAccepted::schema_name))},
        {"400", openapi::response("Invalid request or missing Idempotency-Key")},
        {"401", plain_unauthenticated_response()},
        {"402", plain_insufficient_credits_response()},
        {"409", openapi::response("Conflict — different job already exists for this idempotency key")},
        {"500", internal_error_response()},
    };
    return op;
}

Operation sprite_get_job::operation() {
    Operation op;
    op.operationId = "sprite_get_job";
    op.summary = "Get sprite job status";
    op.description =
        "Returns the current status of a sprite generation or animation job.\n"
        "When `status` is `\"completed\"`, the response includes asset URLs for the spritesheet and GIF.";
    // The name job_id must match the {job_id} placeholder of the path declared in the header.
    op.parameters = std::vector<Parameter>{
        parameter("job_id", ParameterLocation::Path,
                  "The job ID returned by POST /v1/sprite/generate or POST /v1/sprite/animate", true, string()),
    };
    op.responses = {
        {"200", json_response("Job status retrieved", ref(SpriteJobData::schema_name))},
        {"401", plain_unauthenticated_response()},
        {"404", openapi::response("Job not found")},
        {"500", internal_error_response()},
    };
    return op;
}

}  // namespace developer_api
