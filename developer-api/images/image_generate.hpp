// The request and the result of image generation: two named schema types, the
// result also a named response.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// A prompt, and an optional width and height between 128 and 1024.
struct ImageGenerateRequest {
    static constexpr std::string_view schema_name = "ImageGenerateRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The generated picture as base64 PNG text.
struct ImageGenerateData {
    static constexpr std::string_view schema_name = "ImageGenerateData";
    // Carries the example picture under "example".
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The same object inline under "application/json", without the example.
    static NamedResponse response();
};

}  // namespace developer_api
