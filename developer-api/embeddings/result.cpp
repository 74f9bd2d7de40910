/*
 * Describes the embeddings success answer: a list object holding items, the model name and token
 * usage, where each item's embedding is either a float array or a base64 string. One helper builds
 * the list object, so the component schema, which adds an example, and the named response, which
 * does not, share the same properties. Items, vectors and usage are referred to by schema name
 * rather than inlined.
 */
#include "embeddings/result.hpp"

#include <string>

namespace developer_api {

using namespace openapi;

namespace {

// The list object as both the component and the named response carry it;
// only the component adds the example.
ObjectBuilder embedding_data_object() {
    // Returns the builder rather than a finished Schema, so callers can still chain calls such as
    // example onto it.
    return object()
        .required_property("object", string().description("Always \"list\"."))
        .required_property("data", array(ref(EmbeddingItem::schema_name))
                                       .description("One embedding per input, returned in input order (`data[i]` "
                                                    "matches `input[i]`)."))
        .required_property("model", string().description("The model that produced the embeddings."))
        .required_property("usage", ref(EmbeddingUsage::schema_name).description("Token usage for the request."))
        .description("Embedding success response (OpenAI-compatible list).");
}

}  // namespace

Schema EmbeddingVector::schema() {
    // The float array form comes first and the string second; which one an answer carries depends
    // on the request's encoding_format, which this schema does not tie in.
    return one_of({array(number().format("float")), string()})
        .description("An embedding vector: either a JSON float array or a base64 string (per `encoding_format`).");
}

Schema EmbeddingItem::schema() {
    return object()
        .required_property("object", string().description("Always \"embedding\"."))
        .required_property("index", integer().format("int32").description(
                                        "0-based index of this embedding, matching the position of its input in "
                                        "the request."))
        .required_property("embedding", ref(EmbeddingVector::schema_name)
                                            .description("The embedding vector — a float array by default, or a "
                                                         "base64 string when the request\n"
                                                         "set `encoding_format: \"base64\"` (base64 of "
                                                         "little-endian f32 bytes)."))
        .description("A single embedding object.");
}

Schema EmbeddingUsage::schema() {
    return object()
        .required_property("prompt_tokens", integer().format("int32"))
        .required_property("total_tokens", integer().format("int32"))
        .description("Token usage for an embeddings request.");
}

// The example has a single item at index 0, as for a one-input request, and usage with
// prompt_tokens and total_tokens both 9.
Schema EmbeddingData::schema() {
    // Double-precision numbers, so that they print as written.
    const JsonValue item = JsonValue::object({
        {"object", "embedding"},
        {"index", 0},
        {"embedding", JsonValue::array({0.0123, -0.0456, 0.0789})},
    });
    return embedding_data_object().example(JsonValue::object({
        {"object", "list"},
        {"data", JsonValue::array({item})},
        {"model", "text-embedding-3-small"},
        {"usage", JsonValue::object({{"prompt_tokens", 9}, {"total_tokens", 9}})},
    }));
}

NamedResponse EmbeddingData::response() {
    // The description is passed in again with the same text that embedding_data_object sets, and
    // the object goes inline rather than as a reference to EmbeddingData.
    return {std::string(schema_name),
            json_response("Embedding success response (OpenAI-compatible list).", embedding_data_object())};
}

}  // namespace developer_api
