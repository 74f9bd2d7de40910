// POST /login/web/{game_client_id} and GET /joules: the web API credentials of
// a game, and the user's joule balance.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "tags.hpp"

namespace developer_api {

struct login_to_web {
    static constexpr std::string_view path = "/login/web/{game_client_id}";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::system;

    // The path parameter game_client_id and the response set.
    static openapi::Operation operation();
    // WebApiToken as 200, the standard statuses, and 404.
    static openapi::Responses responses();
};

struct get_joules {
    static constexpr std::string_view path = "/joules";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::system;

    static openapi::Operation operation();
    // Joules as 200 and the standard statuses.
    static openapi::Responses responses();
};

}  // namespace developer_api
