// The answers about sprite jobs: the acknowledgement of a new generation job,
// the acknowledgement of an animation job, and the status of a job that a
// client polls. Each is a named schema type and a named response; a response
// carries its object inline with an example written as a plain JSON value.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The 200 body of POST /sprite/generate.
struct SpriteGenerateJobCreated {
    static constexpr std::string_view schema_name = "SpriteGenerateJobCreated";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

// The 202 body of POST /sprite/animate.
struct SpriteAnimateJobAccepted {
    static constexpr std::string_view schema_name = "SpriteAnimateJobAccepted";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

// The 200 body of GET /sprite/job/{job_id}.
struct SpriteJobData {
    static constexpr std::string_view schema_name = "SpriteJobData";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    static NamedResponse response();
};

}  // namespace developer_api
