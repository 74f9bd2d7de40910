// Text-to-video: the request that starts a job from a prompt, and the
// job-created answer.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

struct VideoGenerateRequest {
    static constexpr std::string_view schema_name = "VideoGenerateRequest";
    // The prompt and the optional settings, with an example of five members on the schema.
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

struct VideoGenerateData {
    static constexpr std::string_view schema_name = "VideoGenerateData";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The schema inline, with the job-id example on the content.
    static NamedResponse response();
};

}  // namespace developer_api
