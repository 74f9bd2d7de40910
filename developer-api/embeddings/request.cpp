/*
 * Produces schemas and JSON for the embeddings request. Input is a one_of of a string or a string
 * array; the model and encoding format enumerations take their enum lists from their texts arrays,
 * so schema order matches variant order. to_json_value always writes all four keys, with null for
 * absent optional fields.
 */
#include "embeddings/request.hpp"

#include <string>
#include <vector>

#include "common/enum_texts.hpp"
#include "common/json_fields.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::insert_or_null;

Schema EmbeddingInput::schema() {
    return one_of({string(), array(string())})
        .description("Input text to embed: a single string or an array of strings (OpenAI-compatible).");
}

JsonValue EmbeddingInput::to_json_value() const {
    // The single-string case is tried first; otherwise the vector alternative is read, so
    // {"a","b"} becomes ["a","b"] and an empty vector becomes [].
    if (const auto* text = std::get_if<std::string>(&value)) return JsonValue(*text);
    const auto& texts = std::get<std::vector<std::string>>(value);
    return JsonValue(JsonArray(texts.begin(), texts.end()));
}

Schema EmbeddingModel::schema() {
    // enum_texts(texts) gives ["text-embedding-3-small","text-embedding-3-large"] in Value order,
    // the same texts that text() writes for each variant.
    return string()
        .enum_values(enum_texts(texts))
        .description("Selectable embedding model. Values match the launcher's embedding catalog; omit the\n"
                     "field to use the model currently selected in the launcher.");
}

Schema EmbeddingEncodingFormat::schema() {
    return string()
        .enum_values(enum_texts(texts))
        .description("Format of the returned embedding vectors.");
}

Schema EmbeddingRequest::schema() {
    // The object-level example shows only input and model; dimensions has its own minimum of 1 and
    // example 1024 and no maximum, and input is described as capped at 100 items, which this
    // schema does not enforce.
    return object()
        .required_property("input", ref(EmbeddingInput::schema_name)
                                        .description("Input text to embed: a single string or an array of strings (max 100 items per request)."))
        .property("model", optional_ref(EmbeddingModel::schema_name,
                                        "Embedding model to use. Omit to use the model selected in the launcher."))
        .property("dimensions",
                  integer()
                      .nullable()
                      .format("int32")
                      .description("Reduce the output vector size (1..the model's native size). Only "
                                   "text-embedding-3\n"
                                   "models support this; the vector is truncated and renormalized. Omit for native "
                                   "size.")
                      .minimum(std::int64_t{1})
                      .example(1024))
        .property("encoding_format",
                  optional_ref(EmbeddingEncodingFormat::schema_name,
                               "Output format: `float` (JSON number array, default) or `base64` (base64 of\n"
                               "little-endian f32 bytes — smaller and faster to parse for large batches)."))
        .example(JsonValue::object({{"input", "The quick brown fox jumps over the lazy dog"},
                                    {"model", "text-embedding-3-small"}}))
        .description("Embedding request.\n"
                     "\n"
                     "OpenAI-compatible: `input` may be a string or an array of strings, and the response\n"
                     "returns one embedding per input. Billed per input token.");
}

JsonValue EmbeddingRequest::to_json_value() const {
    JsonValue result = JsonValue::object({{"input", input.to_json_value()}});
    // For example_1_single this gives {"input":"The quick brown fox jumps over the lazy
    // dog","model":null,"dimensions":null,"encoding_format":null}.
    insert_or_null(result, "model", model);
    insert_or_null(result, "dimensions", dimensions);
    insert_or_null(result, "encoding_format", encoding_format);
    return result;
}

}  // namespace developer_api
