/*
 * Describes the three sprite job answers for the OpenAPI document. Each schema method builds an
 * object, and the matching response method wraps that same schema inline under its schema_name
 * with a plain JSON example. The examples draw on the shared example job id and created-at values.
 * The job id description points clients to polling the job status, which is the answer
 * SpriteJobData describes.
 */
#include "sprites/jobs.hpp"

#include "common/example_values.hpp"
#include "common/named_response.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// Every job answer carries the same job id text.
constexpr const char* kJobIdDescription = "Job ID — poll GET /v1/sprite/job/{job_id} until status is \"completed\"";

}  // namespace

Schema SpriteGenerateJobCreated::schema() {
    return object()
        .required_property("job_id", string().description(kJobIdDescription))
        .description("Sprite generation job created response");
}

NamedResponse SpriteGenerateJobCreated::response() {
    // The example holds only job_id, the one property of this schema.
    return inline_named_response(schema_name, schema(), JsonValue::object({{"job_id", JsonValue(kExampleJobId)}}));
}

Schema SpriteAnimateJobAccepted::schema() {
    return object()
        .required_property("job_id", string().description(kJobIdDescription))
        .required_property("status", string().description(kJobStatusDescription))
        .description("Sprite animation job accepted response (202)");
}

NamedResponse SpriteAnimateJobAccepted::response() {
    // The example shows status "pending", while the job status example shows "completed".
    return inline_named_response(schema_name, schema(),
                                 JsonValue::object({{"job_id", JsonValue(kExampleJobId)}, {"status", "pending"}}));
}

Schema SpriteJobData::schema() {
    // Only id, status and created_at are required; result, error and progress accept any JSON
    // value, and started_at and finished_at may be null.
    return object()
        .required_property("id", string().description("Unique job ID"))
        .required_property("status", string().description(kJobStatusDescription))
        .property("result", any_value().description(
                                "Job result (only present when status is \"completed\"). Contains output asset URLs "
                                "such as\n`spritesheet_url` (PNG spritesheet) and `gif_url` (animated GIF)."))
        .property("error", any_value().description("Error details (only present when status is \"failed\")"))
        .property("progress", any_value().description("Job progress info (may be present while processing)"))
        .required_property("created_at", string().description(kJobCreatedAtDescription))
        .property("started_at", string().nullable().description(
                                    "ISO 8601 timestamp of when the job started (if started)"))
        .property("finished_at", string().nullable().description(
                                     "ISO 8601 timestamp of when the job finished (if finished)"))
        .description("Sprite job status and result");
}

NamedResponse SpriteJobData::response() {
    // The example is a completed job, so it carries result with both asset addresses from
    // example_download_url and leaves out error, progress and the two optional timestamps.
    return inline_named_response(
        schema_name, schema(),
        JsonValue::object({{"id", JsonValue(kExampleJobId)},
                           {"status", "completed"},
                           {"result", JsonValue::object({
                                          {"spritesheet_url", example_download_url("/sprites/sheet.png")},
                                          {"gif_url", example_download_url("/sprites/animation.gif")},
                                      })},
                           {"created_at", kExampleJobCreatedAt}}));
}

}  // namespace developer_api
