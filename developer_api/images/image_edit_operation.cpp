/*
 * Builds the OpenAPI operation for the image edit path. operation() takes its response set from
 * responses(), so the document's statuses for this path are set in one place. The JSON body refers
 * to the request schema only by name.
 */
#include "images/image_edit_operation.hpp"

#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

// The extra codes are added on top of ImageEditData's success response; this path lists 400 and
// 422, where the generate path lists only 403.
Responses image_edit::responses() { return response_set(ImageEditData::response().response, {"400", "422"}); }

Operation image_edit::operation() {
    Operation result;
    // Only a reference by name: the schema itself enters the document through
    // image_edit::collect_schemas, so both must name ImageEditRequest.
    result.requestBody = json_request_body(ref(ImageEditRequest::schema_name));
    result.responses = responses();
    // OpenAPI requires every operationId to be unique across the document.
    result.operationId = "image_edit";
    result.summary = "Edit an image using AI";
    result.description =
        "Create an image from one or more source images based on a text prompt.\n"
        "When multiple images are provided, they can be combined or used together as context.\n"
        "Costs 10 joules per edit.";
    return result;
}

}  // namespace developer_api
