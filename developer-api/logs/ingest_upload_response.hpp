// The result of one debug log upload.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"id", "filename", "size_bytes", "tags", "created_at"}
struct IngestUploadResponse {
    static constexpr std::string_view schema_name = "IngestUploadResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

}  // namespace developer_api
