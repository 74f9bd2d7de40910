#include "catalog/catalog_models.hpp"

#include <string>

namespace developer_api {

using namespace openapi;

namespace {

constexpr const char* kCatalogueDescription = "The Quorvex model catalogue.";

}  // namespace

Schema CatalogModels::schema() {
    return object()
        .required_property("object", string().description("Always `list`").example("list"))
        .required_property("data", array(ref(CatalogModel::schema_name)).description(
                                       "The models, by kind in the order of the `kind` values"))
        .description(kCatalogueDescription);
}

NamedResponse CatalogModels::response() {
    return {std::string(schema_name), json_response(kCatalogueDescription, schema())};
}

}  // namespace developer_api
