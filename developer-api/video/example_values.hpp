// The example values of the video answers and requests, kept together so that
// each literal is written once.
#pragma once

#include <string_view>

namespace developer_api::video_examples {

// The job id that the job-created and job-status examples show.
inline constexpr std::string_view job_id = "a1b2c3d4-e5f6-7890-abcd-ef1234567890";

// A PNG image of one pixel as standard base64 text (96 characters, no data URI
// prefix): the source image of the image-to-video request example.
inline constexpr std::string_view one_pixel_png_base64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

// The signed download address of a finished job's video. Host and token are
// placeholders: the host lies under the reserved ".example" domain (beside the
// product site of the document's links), and the token is plainly not a real
// signature. Only the path and the query parameter name are fixed.
inline constexpr std::string_view signed_video_url =
    "https://storage.quorvex.example/videos/abc123.mp4?token=example-token";

}  // namespace developer_api::video_examples
