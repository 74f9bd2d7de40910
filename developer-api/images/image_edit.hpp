// The request and the result of image editing: two named schema types, the
// result also a named response.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// A prompt, one source image or several, and an optional output size or
// aspect ratio.
struct ImageEditRequest {
    static constexpr std::string_view schema_name = "ImageEditRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The edited picture as base64 text, with its media type.
struct ImageEditData {
    static constexpr std::string_view schema_name = "ImageEditData";
    // Carries the example picture under "example".
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The same object inline under "application/json", without the example.
    static NamedResponse response();
};

}  // namespace developer_api
