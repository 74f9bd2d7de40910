// The request bodies of the two sprite jobs: generating a sprite image and
// animating an existing image asset into a spritesheet and GIF. Each is a named
// schema type; its example is written into the schema as a plain JSON value.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

struct SpriteGenerateRequest {
    static constexpr std::string_view schema_name = "SpriteGenerateRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

struct SpriteAnimateRequest {
    static constexpr std::string_view schema_name = "SpriteAnimateRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

}  // namespace developer_api
