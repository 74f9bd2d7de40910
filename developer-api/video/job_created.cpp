/*
 * Holds the one job-created object shared by the video generation answers: schema() builds it with
 * a description chosen by the caller, and response() wraps any given schema with a job-id example.
 */
#include "video/job_created.hpp"

#include <string>
#include <utility>

#include "common/example_values.hpp"
#include "common/named_response.hpp"

namespace developer_api::video_job_created {

using namespace openapi;

Schema schema(std::string_view description) {
    // job_id is required while cost_joules is nullable.
    return object()
        .required_property("job_id", string().description(
                                         "Job ID — poll GET /v1/video/job/{job_id} until status is \"completed\""))
        .property("cost_joules", number().nullable().format("double").description(
                                     "Joules charged for this video (model, resolution and duration)"))
        .description(std::string(description));
}

NamedResponse response(std::string_view name, Schema schema) {
    // The schema is taken by value and moved in.
    return inline_named_response(name, std::move(schema),
                                 JsonValue::object({{"job_id", JsonValue(kExampleJobId)}}));
}

}  // namespace developer_api::video_job_created
