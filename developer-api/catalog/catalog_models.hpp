// The model catalogue as GET /catalog/models answers it: a list of models.
#pragma once

#include <string_view>

#include "catalog/catalog_entries.hpp"
#include "interfaces.hpp"

namespace developer_api {

// {"object": "list", "data": [CatalogModel, ...]}
struct CatalogModels {
    static constexpr std::string_view schema_name = "CatalogModels";
    static openapi::Schema schema();
    // The entries' type, then what it refers to.
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<CatalogModel>(list); }
    // The same object inline under "application/json".
    static NamedResponse response();
};

}  // namespace developer_api
