// Image-to-video: the request that starts a job from a still image and a
// prompt, and the job-created answer.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

struct VideoGenerateFromImageRequest {
    static constexpr std::string_view schema_name = "VideoGenerateFromImageRequest";
    // The prompt, the base64 source image and the optional settings, with an
    // example of five members on the schema.
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

struct VideoGenerateFromImageData {
    static constexpr std::string_view schema_name = "VideoGenerateFromImageData";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The schema inline, with the job-id example on the content.
    static NamedResponse response();
};

}  // namespace developer_api
