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

// The two enumerations list the texts of their variants in variant order: each
// variant is written as its text, and the schema's "enum" lists the texts in
// that order.

struct EmbeddingModel {
    enum Value : std::uint8_t { text_embedding_3_small, text_embedding_3_large };
    static constexpr std::array<std::string_view, 2> texts = {"text-embedding-3-small", "text-embedding-3-large"};
    Value value;

    constexpr EmbeddingModel(Value v) : value(v) {}
    friend constexpr bool operator==(EmbeddingModel, EmbeddingModel) = default;

    static constexpr std::string_view schema_name = "EmbeddingModel";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    std::string_view text() const { return texts.at(value); }
    openapi::JsonValue to_json_value() const { return openapi::JsonValue(text()); }
};

struct EmbeddingEncodingFormat {
    enum Value : std::uint8_t { float_, base64 };
    static constexpr std::array<std::string_view, 2> texts = {"float", "base64"};
    Value value;

    constexpr EmbeddingEncodingFormat(Value v) : value(v) {}
    friend constexpr bool operator==(EmbeddingEncodingFormat, EmbeddingEncodingFormat) = default;

    static constexpr std::string_view schema_name = "EmbeddingEncodingFormat";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    std::string_view text() const { return texts.at(value); }
    openapi::JsonValue to_json_value() const { return openapi::JsonValue(text()); }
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
