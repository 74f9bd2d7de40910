// The video operations: text-to-video and image-to-video jobs, and the status
// of a job.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"
#include "video/generate.hpp"
#include "video/generate_from_image.hpp"

namespace developer_api {

// POST /video/generate: starts a text-to-video job.
struct video_generate {
    static constexpr std::string_view path = "/video/generate";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::video;

    static openapi::Operation operation();
    // 200 the job-created answer; 400 and 403 with the RequestError body.
    static openapi::Responses responses();
    // The request body's type.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<VideoGenerateRequest>(list); }
};

// POST /video/generate_from_image: starts an image-to-video job.
struct video_generate_from_image {
    static constexpr std::string_view path = "/video/generate_from_image";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::video;

    static openapi::Operation operation();
    // 200 the job-created answer; 400 and 403 with the RequestError body.
    static openapi::Responses responses();
    // The request body's type.
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<VideoGenerateFromImageRequest>(list);
    }
};

// GET /video/job/{job_id}: the status and result of a video job. It names no
// schema by reference, so it has no collector.
struct video_get_job {
    static constexpr std::string_view path = "/video/job/{job_id}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::video;

    static openapi::Operation operation();
    // 200 the job status; 404 with the RequestError body.
    static openapi::Responses responses();
};

}  // namespace developer_api
