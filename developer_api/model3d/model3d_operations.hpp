// The 3D model operations: an image-to-3D model job and the status of such a
// job. Their body, parameter and responses stand inline with texts of their
// own; they name no component and have no response set or collector.
#pragma once

#include <string_view>

#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

// POST /model3d/generate_from_image: starts an image-to-3D model job.
struct model3d_generate_from_image {
    static constexpr std::string_view path = "/model3d/generate_from_image";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::model_3d;

    static openapi::Operation operation();
};

// GET /model3d/job/{job_id}: the status of a 3D model job.
struct model3d_get_job {
    static constexpr std::string_view path = "/model3d/job/{job_id}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::model_3d;

    static openapi::Operation operation();
};

}  // namespace developer_api
