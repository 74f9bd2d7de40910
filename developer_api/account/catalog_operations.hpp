// GET /catalog/models: the models a mod can suggest, optionally of one kind.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "tags.hpp"

namespace developer_api {

struct list_catalog_models {
    static constexpr std::string_view path = "/catalog/models";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::catalog;

    // The query parameter kind and the response set.
    static openapi::Operation operation();
    // CatalogModels as 200, the standard statuses, 400 and 502.
    static openapi::Responses responses();
};

}  // namespace developer_api
