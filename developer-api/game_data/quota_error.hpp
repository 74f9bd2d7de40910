// The body of the 409 answer of the set and batch operations: the store's
// quota would be exceeded.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"error": ..., "message": ..., "current_bytes": ..., "limit_bytes": ...}.
// Also a named response, with the object inline.
struct GameDataQuotaError {
    static constexpr std::string_view schema_name = "GameDataQuotaError";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

}  // namespace developer_api
