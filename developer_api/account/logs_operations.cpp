/*
 * Builds the log-upload operation from a raw text body and query parameters that carry the file's
 * metadata. Unlike the other account operations, it lists its statuses itself instead of using a
 * response set.
 */
#include "account/logs_operations.hpp"

#include <utility>
#include <vector>

namespace developer_api {

using namespace openapi;

Operation ingest_upload::operation() {
    Operation op;
    op.operationId = "ingest_upload";
    op.summary = "Upload debug log file";
    op.description =
        "Upload a log file for debugging purposes. Content is streamed directly.\n"
        "Max 2MB per file, text files only. Total storage: 20MB per user (50MB for game owners).";
    op.parameters = std::vector<Parameter>{
        parameter("name", ParameterLocation::Query, "The filename for the uploaded log file", true, string()),
        parameter("tags", ParameterLocation::Query,
                  "Comma-separated list of tags (e.g., \"debug,error,crash\"). Each tag is trimmed of whitespace.",
                  false, string()),
        // The game's id, here a query parameter of this operation alone.
        parameter("game_id", ParameterLocation::Query, "The game UUID this log belongs to", true, string()),
        parameter("description", ParameterLocation::Query, "Optional description of the log file", false,
                  string().nullable()),
    };
    // The request body has to be assigned before its description is set through it on the next
    // line.
    op.requestBody = request_body("text/plain", media(string()));
    op.requestBody->description = "Raw log file content";

    Responses responses;
    // The 200 body is a reference to IngestUploadResponse by name, so that schema has to be among
    // the components. The struct's collect_schemas and the component registration both provide it.
    responses.insert_or_assign("200", json_response("Upload successful", ref(IngestUploadResponse::schema_name)));
    responses.insert_or_assign("400", response("Invalid request or binary content detected"));
    responses.insert_or_assign("403", response("Upload limit exceeded"));
    responses.insert_or_assign("413", response("File too large"));
    op.responses = std::move(responses);
    return op;
}

}  // namespace developer_api
