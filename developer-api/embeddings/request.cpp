#include "embeddings/request.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace developer_api {

using namespace openapi;

namespace {

// Builds one JSON object member by member; a member replaces an earlier one of
// the same name. Optional fields are always written, an absent one as null.
class JsonObjectWriter {
public:
    void field(std::string name, JsonValue value) { object_.insert(std::move(name), std::move(value)); }

    void field(std::string name, const std::optional<std::int32_t>& number) {
        field(std::move(name), number ? JsonValue(*number) : JsonValue(nullptr));
    }

    void field_embedding_model(std::string name, const std::optional<EmbeddingModel>& model) {
        field(std::move(name), model ? model->to_json_value() : JsonValue(nullptr));
    }

    void field_encoding_format(std::string name, const std::optional<EmbeddingEncodingFormat>& format) {
        field(std::move(name), format ? format->to_json_value() : JsonValue(nullptr));
    }

    JsonValue finish() && { return std::move(object_); }

private:
    JsonValue object_ = JsonValue::object();
};

// The texts of an enumeration's values, in enumeration order.
template <class E>
std::vector<JsonValue> enum_texts() {
    std::vector<JsonValue> texts;
    for (typename E::Value value : E::all) texts.emplace_back(E(value).text());
    return texts;
}

}  // namespace

Schema EmbeddingInput::schema() {
    return one_of({string(), array(string())})
        .description("Input text to embed: a single string or an array of strings (OpenAI-compatible).");
}

JsonValue EmbeddingInput::to_json_value() const {
    if (const auto* text = std::get_if<std::string>(&value)) return JsonValue(*text);
    const auto& texts = std::get<std::vector<std::string>>(value);
    return JsonValue(JsonArray(texts.begin(), texts.end()));
}

std::string_view EmbeddingModel::text() const {
    switch (value) {
        case text_embedding_3_small: return "text-embedding-3-small";
        case text_embedding_3_large: return "text-embedding-3-large";
    }
    return "text-embedding-3-small";  // unreachable: every value is listed above
}

JsonValue EmbeddingModel::to_json_value() const { return JsonValue(text()); }

Schema EmbeddingModel::schema() {
    return string()
        .enum_values(enum_texts<EmbeddingModel>())
        .description("Selectable embedding model. Values match the launcher's embedding catalog; omit the\n"
                     "field to use the model currently selected in the launcher.");
}

std::string_view EmbeddingEncodingFormat::text() const {
    switch (value) {
        case float_: return "float";
        case base64: return "base64";
    }
    return "float";  // unreachable: every value is listed above
}

JsonValue EmbeddingEncodingFormat::to_json_value() const { return JsonValue(text()); }

Schema EmbeddingEncodingFormat::schema() {
    return string()
        .enum_values(enum_texts<EmbeddingEncodingFormat>())
        .description("Format of the returned embedding vectors.");
}

Schema EmbeddingRequest::schema() {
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
    JsonObjectWriter writer;
    writer.field("input", input.to_json_value());
    writer.field_embedding_model("model", model);
    writer.field("dimensions", dimensions);
    writer.field_encoding_format("encoding_format", encoding_format);
    return std::move(writer).finish();
}

}  // namespace developer_api
