/*
 * Builds the catalogue list schema, whose `data` array refers to CatalogModel by component name,
 * and wraps that object inline as the CatalogModels named response.
 */
#include "catalog/catalog_models.hpp"

#include "common/named_response.hpp"

namespace developer_api {

using namespace openapi;

Schema CatalogModels::schema() {
    return object()
        .required_property("object", string().description("Always `list`").example("list"))
        .required_property("data", array(ref(CatalogModel::schema_name)).description(
                                       "The models, by kind in the order of the `kind` values"))
        .description("The Quorvex model catalogue.");
}

NamedResponse CatalogModels::response() {
    return inline_named_response(schema_name, schema());
}

}  // namespace developer_api
