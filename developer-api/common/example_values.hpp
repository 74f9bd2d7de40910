// Example values that several areas of the API show.
#pragma once

#include <string>
#include <string_view>

namespace developer_api {

// A PNG of one pixel (1 by 1, RGBA) as standard base64 text (96 characters),
// without a data URL prefix: the example picture of the image and video
// requests.
inline constexpr std::string_view kExamplePngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

// The job id that the examples of job answers (created, accepted and status)
// show.
inline constexpr std::string_view kExampleJobId = "a1b2c3d4-e5f6-7890-abcd-ef1234567890";

// The texts and the creation time that every job status answer (video,
// sprites) shows.
inline constexpr const char* kJobStatusDescription =
    "Current job status: \"pending\", \"processing\", \"completed\", or \"failed\"";
inline constexpr const char* kJobCreatedAtDescription = "ISO 8601 timestamp of when the job was created";
inline constexpr const char* kExampleJobCreatedAt = "2026-02-18T12:00:00Z";

// The download addresses in the examples of finished jobs point at this site,
// a host reserved for examples, and carry this placeholder as their `token`
// parameter, plainly not a real signature. The paths after the site are fixed
// by each example.
inline constexpr std::string_view kExampleStorageSite = "https://storage.quorvex.example";
inline constexpr std::string_view kExampleDownloadToken = "example-token";

// The signed download address of a file at `path` on the example site.
inline std::string example_download_url(std::string_view path) {
    return std::string(kExampleStorageSite) + std::string(path) + "?token=" + std::string(kExampleDownloadToken);
}

}  // namespace developer_api
