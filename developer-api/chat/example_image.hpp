// The picture of the image request example: a 128 x 128 baseline JFIF JPEG,
// as standard base64 text. make_example_image.sh draws it and writes the text.
#pragma once

#include <string_view>

namespace developer_api {

std::string_view example_image_base64();

}  // namespace developer_api
