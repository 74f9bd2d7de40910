// The request body of the embeddings operation and the three types it names:
// typed values with their JSON conversions, named schema types, and the five
// stored request examples.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

// One text, or a list of texts, to embed.
struct EmbeddingInput {
    std::variant<std::string, std::vector<std::string>> value;

    static constexpr std::string_view schema_name = "EmbeddingInput";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    // One text becomes a string, a list an array of strings in list order.
    openapi::JsonValue to_json_value() const;
};

struct EmbeddingModel {
    enum Value : std::uint8_t { text_embedding_3_small, text_embedding_3_large };
    // Every value, in the order of the schema's enumeration.
    static constexpr std::array<Value, 2> all = {text_embedding_3_small, text_embedding_3_large};
    Value value;

    constexpr EmbeddingModel(Value v) : value(v) {}
    friend constexpr bool operator==(EmbeddingModel, EmbeddingModel) = default;

    static constexpr std::string_view schema_name = "EmbeddingModel";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    // "text-embedding-3-small" or "text-embedding-3-large".
    std::string_view text() const;
    openapi::JsonValue to_json_value() const;
};

struct EmbeddingEncodingFormat {
    enum Value : std::uint8_t { float_, base64 };
    // Every value, in the order of the schema's enumeration.
    static constexpr std::array<Value, 2> all = {float_, base64};
    Value value;

    constexpr EmbeddingEncodingFormat(Value v) : value(v) {}
    friend constexpr bool operator==(EmbeddingEncodingFormat, EmbeddingEncodingFormat) = default;

    static constexpr std::string_view schema_name = "EmbeddingEncodingFormat";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    // "float" or "base64".
    std::string_view text() const;
    openapi::JsonValue to_json_value() const;
};

struct EmbeddingRequest {
    EmbeddingInput input;
    std::optional<EmbeddingModel> model = std::nullopt;
    std::optional<std::int32_t> dimensions = std::nullopt;
    std::optional<EmbeddingEncodingFormat> encoding_format = std::nullopt;

    static constexpr std::string_view schema_name = "EmbeddingRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) {
        collect_referenced<EmbeddingInput, EmbeddingModel, EmbeddingEncodingFormat>(list);
    }

    // All four members are written: an absent optional field as null.
    openapi::JsonValue to_json_value() const;

    // The stored request examples, each built on its first use and kept,
    // unchanged, until the program exits.
    static const EmbeddingRequest& example_1_single();
    static const EmbeddingRequest& example_2_batch();
    static const EmbeddingRequest& example_3_model();
    static const EmbeddingRequest& example_4_dimensions();
    static const EmbeddingRequest& example_5_base64();
};

}  // namespace developer_api
