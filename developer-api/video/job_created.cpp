#include "video/job_created.hpp"

#include <string>

#include "video/example_values.hpp"

namespace developer_api::video_job_created {

using namespace openapi;

Schema schema(std::string_view description) {
    return object()
        .required_property("job_id", string().description(
                                         "Job ID — poll GET /v1/video/job/{job_id} until status is \"completed\""))
        .property("cost_joules", number().nullable().format("double").description(
                                     "Joules charged for this video (model, resolution and duration)"))
        .description(std::string(description));
}

NamedResponse response(std::string_view name, std::string_view description) {
    const JsonValue example = JsonValue::object({{"job_id", JsonValue(video_examples::job_id)}});
    return {std::string(name),
            openapi::response(std::string(description), "application/json", media(schema(description), example))};
}

}  // namespace developer_api::video_job_created
