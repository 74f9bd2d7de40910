// GET /selected_characters: the characters that the user has chosen in the app.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

struct selected_characters {
    static constexpr std::string_view path = "/selected_characters";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::system;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

}  // namespace developer_api
