// One AI configuration profile of the player, as the profile discovery lists it.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"id", "name", "base_url"}
struct AiProfileListEntry {
    static constexpr std::string_view schema_name = "AiProfileListEntry";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

}  // namespace developer_api
