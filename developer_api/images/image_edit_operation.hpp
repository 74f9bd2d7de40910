// POST /image/edit: a picture made from one or more source pictures and a
// text prompt.
#pragma once

#include <string_view>

#include "images/image_edit.hpp"
#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

struct image_edit {
    static constexpr std::string_view path = "/image/edit";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::image;

    // The operation id, summary and description, the request body and the
    // response set.
    static openapi::Operation operation();
    // The success response, the standard statuses, 400 and 422.
    static openapi::Responses responses();
    // The request body's type.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<ImageEditRequest>(list); }
};

}  // namespace developer_api
