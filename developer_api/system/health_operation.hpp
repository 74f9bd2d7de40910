// GET /health: whether the app's local API server is up, and its client version.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "tags.hpp"

namespace developer_api {

struct health {
    static constexpr std::string_view path = "/health";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::system;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

}  // namespace developer_api
