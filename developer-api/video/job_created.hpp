// The answer that starts a video job: the job's id and the joules charged.
// Text-to-video and image-to-video answer with the same object under their
// own names and descriptions.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api::video_job_created {

// {"job_id": ..., "cost_joules": ...} with the given object description; no example.
openapi::Schema schema(std::string_view description);

// The named response: the schema above inline under "application/json", the
// same description, and the example with the job id alone on the media type.
NamedResponse response(std::string_view name, std::string_view description);

}  // namespace developer_api::video_job_created
