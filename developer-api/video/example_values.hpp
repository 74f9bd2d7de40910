// The example values of the video answers and requests, kept together so that
// each literal is written once.
#pragma once

#include <string>
#include <string_view>

#include "common/example_values.hpp"

namespace developer_api::video_examples {

// The job id that the job-created and job-status examples show.
inline constexpr std::string_view job_id = "a1b2c3d4-e5f6-7890-abcd-ef1234567890";

// The signed download address of a finished job's video on the example
// site; only the path and the query parameter name are fixed.
inline std::string signed_video_url() { return example_download_url("/videos/abc123.mp4"); }

}  // namespace developer_api::video_examples
