// The answer that starts a video job: the job's id and the joules charged.
// Text-to-video and image-to-video answer with the same object under their
// own names and descriptions.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api::video_job_created {

// {"job_id": ..., "cost_joules": ...} with the given object description; no example.
openapi::Schema schema(std::string_view description);

// The named response: the given job-created schema inline under
// "application/json", described as the schema is, with the example of the job
// id alone on the media type.
NamedResponse response(std::string_view name, openapi::Schema schema);

}  // namespace developer_api::video_job_created
