// The success body of the embeddings operation: the vector, the item that
// holds one vector with its position, the token usage and the list of items;
// named schema types, the list also a named response.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// A list of float numbers, or one base64 text of little-endian f32 bytes.
struct EmbeddingVector {
    static constexpr std::string_view schema_name = "EmbeddingVector";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One embedding with the position of its input.
struct EmbeddingItem {
    static constexpr std::string_view schema_name = "EmbeddingItem";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<EmbeddingVector>(list); }
};

struct EmbeddingUsage {
    static constexpr std::string_view schema_name = "EmbeddingUsage";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One embedding per input, the model and the token usage.
struct EmbeddingData {
    static constexpr std::string_view schema_name = "EmbeddingData";
    // Carries an example list under "example".
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<EmbeddingItem, EmbeddingUsage>(list); }
    // The same object inline under "application/json", without the example.
    static NamedResponse response();
};

}  // namespace developer_api
