/*
 * Builds the schema of one profile discovery entry: three required strings, namely the id, the
 * name that also serves as the URL path prefix, and a base URL ready to use as given.
 */
#include "profiles/ai_profile_list_entry.hpp"

namespace developer_api {

using namespace openapi;

Schema AiProfileListEntry::schema() {
    return object()
        .required_property("id", string().description("Profile unique ID"))
        .required_property("name", string().description("Profile name (also the URL path prefix)"))
        .required_property("base_url", string().description(
                                           "Ready-to-use base URL for this profile (e.g., "
                                           "`http://127.0.0.1:<port>/combat-narrator/v1`)"))
        .description("A profile entry returned by the discovery endpoint, including a ready-to-use base URL.");
}

}  // namespace developer_api
