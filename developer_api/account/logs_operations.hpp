// POST /logs/upload: a raw text log file sent for debugging.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "logs/ingest_upload_response.hpp"
#include "tags.hpp"

namespace developer_api {

struct ingest_upload {
    static constexpr std::string_view path = "/logs/upload";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::debug;

    // Four query parameters, the plain-text body, and its own four statuses
    // (no response set).
    static openapi::Operation operation();
    // The 200 body's type.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<IngestUploadResponse>(list); }
};

}  // namespace developer_api
