// The body and the answer of the batch operations: keys to read, pairs to
// write and keys to delete in one call.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"get": [...], "set": {...}, "delete": [...]}, every member optional.
struct GameDataBatchRequest {
    static constexpr std::string_view schema_name = "GameDataBatchRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// {"data": {...}, "deleted": [...], "not_found": [...]}, every member
// optional. Also a named response, with the object inline.
struct GameDataBatchResponse {
    static constexpr std::string_view schema_name = "GameDataBatchResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

}  // namespace developer_api
