// The entries of the model catalogue: a price in Joules per billing unit, one
// upstream provider of a chat model, and one model with its base price.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

struct CatalogPrice {
    static constexpr std::string_view schema_name = "CatalogPrice";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

struct CatalogProvider {
    static constexpr std::string_view schema_name = "CatalogProvider";
    static openapi::Schema schema();
    // The price's type.
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<CatalogPrice>(list); }
};

struct CatalogModel {
    static constexpr std::string_view schema_name = "CatalogModel";
    static openapi::Schema schema();
    // The price's type, then the providers' type, then what they refer to.
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<CatalogPrice, CatalogProvider>(list); }
};

}  // namespace developer_api
