/*
 * Builds the catalogue-listing operation with an optional kind filter, taking its statuses from
 * responses(), which adds 400 and 502 to the standard set.
 */
#include "account/catalog_operations.hpp"

#include <vector>

#include "catalog/catalog_models.hpp"
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Responses list_catalog_models::responses() {
    return response_set(CatalogModels::response().response, {"400", "502"});
}

Operation list_catalog_models::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "list_catalog_models";
    op.summary = "List the Quorvex model catalogue";
    op.description =
        "Every model a mod can suggest for a feature with the `quorvex-suggested-model`\n"
        "header, which takes a model's `id` (for chat, a provider's `id` also picks the\n"
        "provider). The free chat model is not listed: it can't be suggested.\n"
        "Prices are base prices, in Joules per each kind's unit.";
    // kind is optional and nullable, and an absent kind means every kind. The trailing
    // JsonValue("llm") gives it the chat kind's value, one of the six kinds its description names.
    op.parameters = std::vector<Parameter>{
        parameter("kind", ParameterLocation::Query,
                  "Only this kind: `llm` (chat), `image_gen`, `image_edit`, `tts` (voice),\n"
                  "`embedding` or `video`. Every kind when absent.",
                  false, string().nullable(), JsonValue("llm")),
    };
    return op;
}

}  // namespace developer_api
