// The single-key values of the game data store: the pair that a read returns,
// the body of a write, and the answer to a successful write or delete.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"key": ..., "value": ...}: the answer to a read of one key. Also a named
// response, with the object inline.
struct GameDataKeyValue {
    static constexpr std::string_view schema_name = "GameDataKeyValue";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

// {"key": ..., "value": ...}: the request body of the set operations.
struct GameDataSetRequest {
    static constexpr std::string_view schema_name = "GameDataSetRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// {"success": true}: the answer to a set or delete. Also a named response,
// with the object inline.
struct GameDataSuccess {
    static constexpr std::string_view schema_name = "GameDataSuccess";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

}  // namespace developer_api
