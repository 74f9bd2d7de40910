// The web addresses that the document's information block links to. They are
// kept here together so that a deployment can point them at its own site; the
// paths after the site address are fixed.
#pragma once

#include <string_view>

namespace developer_api::links {

// The product web site (no path).
inline constexpr std::string_view product_site = "https://quorvex.example";
// The developer dashboard on the product web site.
inline constexpr std::string_view developer_dashboard = "https://quorvex.example/profile/developer";
// The reference of the web API on the product web site.
inline constexpr std::string_view web_api_reference = "https://quorvex.example/docs/api-reference";
// The terms-of-service page on the product web site.
inline constexpr std::string_view terms_of_service = "https://quorvex.example/devtos";
// The invitation to the community chat server.
inline constexpr std::string_view community_chat_invite = "https://chat.quorvex.example/invite";

}  // namespace developer_api::links
