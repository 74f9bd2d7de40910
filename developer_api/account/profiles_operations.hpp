// GET /ai_profiles: the player's AI configuration profiles with their base URLs.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "profiles/ai_profile_list_entry.hpp"
#include "tags.hpp"

namespace developer_api {

struct list_ai_profiles {
    static constexpr std::string_view path = "/ai_profiles";
    static constexpr openapi::Method method = openapi::Method::Get;
    // A tag of its own that the document does not declare.
    static constexpr std::string_view tag = tag_name::profiles;

    // Its one status, 200 (no response set).
    static openapi::Operation operation();
    // The list entries' type.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<AiProfileListEntry>(list); }
};

}  // namespace developer_api
