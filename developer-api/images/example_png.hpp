// The example picture of the image operations: a PNG of one pixel (1 by 1,
// RGBA), as base64 text without a data URL prefix.
#pragma once

#include <string_view>

namespace developer_api {

inline constexpr std::string_view kExamplePngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

}  // namespace developer_api
