// POST /embeddings: vector embeddings of one text or a list of texts.
#pragma once

#include <string_view>

#include "embeddings/request.hpp"
#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "tags.hpp"

namespace developer_api {

struct embeddings {
    static constexpr std::string_view path = "/embeddings";
    static constexpr openapi::Method method = openapi::Method::Post;
    // Not among the document's declared tags.
    static constexpr std::string_view tag = tag_name::embeddings;

    // The operation id, summary and description, the request body with its
    // five named examples, and the response set.
    static openapi::Operation operation();
    // The success response, the standard statuses and 400.
    static openapi::Responses responses();
    // The request body's type, then the types that it refers to.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<EmbeddingRequest>(list); }
};

}  // namespace developer_api
