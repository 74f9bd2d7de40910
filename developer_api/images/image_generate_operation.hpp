// POST /image/generate: a picture generated from a text prompt.
#pragma once

#include <string_view>

#include "images/image_generate.hpp"
#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

struct image_generate {
    static constexpr std::string_view path = "/image/generate";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::image;

    // The operation id, summary and description, the request body and the
    // response set.
    static openapi::Operation operation();
    // The success response, the standard statuses and 403.
    static openapi::Responses responses();
    // The request body's type.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<ImageGenerateRequest>(list); }
};

}  // namespace developer_api
