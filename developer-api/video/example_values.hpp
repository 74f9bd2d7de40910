// The example download address of the video answers, shared by the job
// status answer and the tests that check it.
#pragma once

#include <string>

#include "common/example_values.hpp"

namespace developer_api::video_examples {

// The signed download address of a finished job's video on the example
// site; only the path and the query parameter name are fixed.
inline std::string signed_video_url() { return example_download_url("/videos/abc123.mp4"); }

}  // namespace developer_api::video_examples
