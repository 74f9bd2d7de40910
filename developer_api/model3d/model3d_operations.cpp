/*
 * Builds the two 3D model operations. Their bodies and responses are written inline instead of
 * referring to named schemas, so neither needs a schema collector. The generate description tells
 * callers to poll the job path, so the two paths and their texts must stay in step.
 */
#include "model3d/model3d_operations.hpp"

#include <string>
#include <utility>
#include <vector>

#include "common/request_error.hpp"
#include "openapi/builders.hpp"

namespace developer_api {

using namespace openapi;

Operation model3d_generate_from_image::operation() {
    Operation result;
    // The body schema is a plain string. The JSON layout is given only in the body's description
    // text.
    RequestBody body = json_request_body(string());
    body.description = "JSON with base64-encoded image and optional provider";
    result.requestBody = std::move(body);
    // Each response is written inline; the 200 entry has only a description and no schema.
    result.responses = {
        {"200", response("Job created successfully")},
        {"401", plain_unauthenticated_response()},
        {"402", plain_insufficient_credits_response()},
        {"500", internal_error_response()},
    };
    result.operationId = "model3d_generate_from_image";
    result.summary = "Generate a 3D model from an image";
    result.description =
        "Creates an async image-to-3D model generation job.\n"
        "Returns a `job_id` immediately — poll `GET /v1/model3d/job/{job_id}` until\n"
        "`status` is `\"completed\"`, then use `glb_url` to download the GLB file.";
    return result;
}

Operation model3d_get_job::operation() {
    Operation result;
    result.responses = {
        {"200", response("Job status retrieved")},
        {"401", plain_unauthenticated_response()},
        {"404", response("Job not found")},
        {"500", internal_error_response()},
    };
    result.operationId = "model3d_get_job";
    result.summary = "Get 3D model generation job status";
    result.description =
        "Returns the current status of a 3D model generation job.\n"
        "When `status` is `\"completed\"`, the response includes `glb_url` with a signed download URL.";
    // The parameter name matches the {job_id} placeholder in the path. OpenAPI requires path
    // parameters to be marked required, which is what the true argument does.
    result.parameters = std::vector<Parameter>{
        parameter("job_id", ParameterLocation::Path,
                  "The 3D model generation job ID returned by POST /v1/model3d/generate_from_image", true, string()),
    };
    return result;
}

}  // namespace developer_api
