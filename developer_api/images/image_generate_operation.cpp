/*
 * Builds the OpenAPI operation for the image generate path. Its JSON body refers to
 * ImageGenerateRequest by name, which image_generate::collect_schemas adds to the document.
 */
#include "images/image_generate_operation.hpp"

#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

// Only 403 is added to the success response of ImageGenerateData.
Responses image_generate::responses() { return response_set(ImageGenerateData::response().response, {"403"}); }

Operation image_generate::operation() {
    Operation result;
    result.requestBody = json_request_body(ref(ImageGenerateRequest::schema_name));
    result.responses = responses();
    result.operationId = "image_generate";
    result.summary = "Generate an image from a text prompt";
    // Adjacent literals join into one string, and the \n breaks stay in the text.
    result.description =
        "Generate an image using AI from a text prompt. The image is returned as a base64-encoded PNG.\n"
        "Costs 3 joules per generation.";
    return result;
}

}  // namespace developer_api
