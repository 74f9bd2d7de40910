// The five stored request examples of the embeddings operation. Each is built
// on its first use (a function-local static: built once, also if several
// threads asked at once) and then kept, unchanged, until the program exits.
#include <string>
#include <vector>

#include "embeddings/request.hpp"

namespace developer_api {

namespace {

EmbeddingRequest build_example_1_single() {
    return {.input = {"The quick brown fox jumps over the lazy dog"}};
}

EmbeddingRequest build_example_2_batch() {
    return {.input = {std::vector<std::string>{"first sentence", "second sentence", "third sentence"}}};
}

EmbeddingRequest build_example_3_model() {
    return {.input = {"text to embed"}, .model = EmbeddingModel::text_embedding_3_small};
}

EmbeddingRequest build_example_4_dimensions() {
    return {.input = {"text to embed"}, .model = EmbeddingModel::text_embedding_3_large, .dimensions = 1024};
}

EmbeddingRequest build_example_5_base64() {
    return {.input = {std::vector<std::string>{"a", "b"}}, .encoding_format = EmbeddingEncodingFormat::base64};
}

}  // namespace

const EmbeddingRequest& EmbeddingRequest::example_1_single() {
    static const EmbeddingRequest value = build_example_1_single();
    return value;
}

const EmbeddingRequest& EmbeddingRequest::example_2_batch() {
    static const EmbeddingRequest value = build_example_2_batch();
    return value;
}

const EmbeddingRequest& EmbeddingRequest::example_3_model() {
    static const EmbeddingRequest value = build_example_3_model();
    return value;
}

const EmbeddingRequest& EmbeddingRequest::example_4_dimensions() {
    static const EmbeddingRequest value = build_example_4_dimensions();
    return value;
}

const EmbeddingRequest& EmbeddingRequest::example_5_base64() {
    static const EmbeddingRequest value = build_example_5_base64();
    return value;
}

}  // namespace developer_api
