/*
 * Defines the three catalogue object schemas. CatalogProvider and CatalogModel refer to
 * CatalogPrice by its component name instead of inlining it, so the price's shape is stated once;
 * CatalogModel's providers are an array of references to CatalogProvider. Properties added with
 * required_property are the required ones; thinking, providers and model_key are added with
 * property and may be left out, and thinking and model_key may also be null.
 */
#include "catalog/catalog_entries.hpp"

namespace developer_api {

using namespace openapi;

// The amount and its unit travel together: joules is a double because a price can be a fraction,
// e.g. 0.3 per `1k_tokens`, and the kind of model decides which `per` value applies.
Schema CatalogPrice::schema() {
    return object()
        .required_property("joules", number().format("double").description(
                                         "Joules per `per`, before any peak-hour multiplier").example(0.3))
        .required_property("per", string().description(
                                      "`1k_tokens` (chat, embedding), `1k_characters` (voice), `image`\n"
                                      "(image generation and editing) or `video` (one default clip: 5 s at 720p)")
                                      .example("1k_tokens"))
        .description("A price in Joules, per the unit the model's kind is billed in.");
}

// The provider id is a separate key from the model id; by the description, only the model's own
// provider reuses the model's `id`.
Schema CatalogProvider::schema() {
    return object()
        .required_property("id", string().description(
                                     "What `quorvex-suggested-model` takes to suggest the model on this\n"
                                     "provider. The model's own provider has the model's `id`.")
                                     .example("deepseek_v3_2__deepinfra"))
        .required_property("name", string().description("The provider's name").example("DeepInfra (FP4)"))
        .required_property("price", ref(CatalogPrice::schema_name).description("The model's price on this provider"))
        .description("One upstream provider of a chat model.");
}

// A model that does both image generation and editing appears twice with one `id`, so `id` is not
// unique within the catalogue's list.
Schema CatalogModel::schema() {
    return object()
        .required_property("id", string().description("What `quorvex-suggested-model` takes to suggest this model")
                                     .example("deepseek_v3_2"))
        .required_property("object", string().description("Always `model`").example("model"))
        .required_property("kind", string().description(
                                       "`llm` (chat), `image_gen`, `image_edit`, `tts` (voice), `embedding` or\n"
                                       "`video`. A model that does image generation and editing is listed under\n"
                                       "both, with the same `id`.")
                                       .example("llm"))
        .required_property("name", string().description("The model's name, as players see it").example("DeepSeek V3.2"))
        .required_property("description", string().description("A one-line description"))
        .required_property("price", ref(CatalogPrice::schema_name).description("The model's base price"))
        .required_property("patron_only", boolean().description(
                                              "Only patrons can use it: suggested to another player, their default\n"
                                              "model serves instead"))
        .property("thinking", boolean().nullable().description(
                                  "Chat only: the model's default Thinking mode. Absent when the model has\nnone."))
        .property("providers", array(ref(CatalogProvider::schema_name)).description(
                                   "Chat only: the providers that serve the model, its own first. Absent when\n"
                                   "one provider serves it."))
        .property("model_key", string().nullable().description(
                                   "Embedding only: the name the `/v1/embeddings` body's `model` takes")
                                   .example("text-embedding-3-small"))
        .description("One model of the Quorvex catalogue.");
}

}  // namespace developer_api
