// The account answers: the user's joule balance with their patron tier, and
// the token with which a game reaches the web API.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The names of the four subscription tiers, in the order in which the
// description of `patron_tier` lists them.
inline constexpr std::array<std::string_view, 4> kPatronTierNames = {"Bronze", "Silver", "Gold", "Platinum"};

// The description of `patron_tier`: the tier names, each in double quotes,
// separated by a comma and a space.
std::string patron_tier_description();

// {"joules", "patron_tier", "user_id"}: the body of a successful get_joules.
struct Joules {
    static constexpr std::string_view schema_name = "Joules";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The same object inline under "application/json".
    static NamedResponse response();
};

// {"qvKey"}: the body of a successful login_to_web. A named response only;
// there is no component schema of this name.
struct WebApiToken {
    static NamedResponse response();
};

}  // namespace developer_api
