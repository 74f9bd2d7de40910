// The sprite jobs: POST /sprite/generate starts a sprite image generation job,
// POST /sprite/animate starts an animation job (guarded by an idempotency key),
// and GET /sprite/job/{job_id} polls either kind of job. These operations have
// no response set: each declares its responses in place, with texts of its own.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "sprites/jobs.hpp"
#include "sprites/requests.hpp"
#include "tags.hpp"

namespace developer_api {

struct sprite_generate {
    static constexpr std::string_view path = "/sprite/generate";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::sprite;

    static openapi::Operation operation();
    // The request body's type, then the success body's type.
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<SpriteGenerateRequest, SpriteGenerateJobCreated>(list);
    }
};

struct sprite_animate {
    static constexpr std::string_view path = "/sprite/animate";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::sprite;

    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<SpriteAnimateRequest, SpriteAnimateJobAccepted>(list);
    }
};

struct sprite_get_job {
    static constexpr std::string_view path = "/sprite/job/{job_id}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::sprite;

    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<SpriteJobData>(list); }
};

}  // namespace developer_api
