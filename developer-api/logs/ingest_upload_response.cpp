/*
 * Builds the upload result schema: five required members with no descriptions, where the size is
 * int64 and the tags are a list of strings.
 */
#include "logs/ingest_upload_response.hpp"

namespace developer_api {

using namespace openapi;

Schema IngestUploadResponse::schema() {
    return object()
        .required_property("id", string())
        .required_property("filename", string())
        .required_property("size_bytes", integer().format("int64"))
        .required_property("tags", array(string()))
        .required_property("created_at", string());
}

}  // namespace developer_api
