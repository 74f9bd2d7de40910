/*
 * Builds the embeddings operation: a JSON request body that refers to the request component and
 * carries five named examples, the response set, and the Markdown description. Each example comes
 * from a function of EmbeddingRequest and is converted with to_json_value, so the examples follow
 * that type's fields.
 */
#include "embeddings/embeddings_operation.hpp"

#include <utility>

#include "common/request_error.hpp"
#include "embeddings/result.hpp"

namespace developer_api {

using namespace openapi;

namespace {

// Markdown that is set as the operation's description; its table and bold markers are kept as
// written in the document.
constexpr const char* kDescription =
    "Generate vector embeddings for input text. OpenAI-compatible (`POST /v1/embeddings`).\n"
    "\n"
    "**Input** — `input` is a single string or an array of strings. The response returns one\n"
    "embedding per input; `data[i]` corresponds to `input[i]`, `index` is the 0-based input\n"
    "position, and results are returned **in input order** (ordering is guaranteed).\n"
    "\n"
    "**Models** — set `model`, or omit it to use the model selected in the launcher:\n"
    "| model | native dimensions |\n"
    "|---|---|\n"
    "| `text-embedding-3-small` (default) | 1536 |\n"
    "| `text-embedding-3-large` | 3072 |\n"
    "\n"
    "**Reduced dimensions** — pass `dimensions` (1..the model's native size) to shorten the\n"
    "output; the provider truncates and renormalizes the vector. Only text-embedding-3 models\n"
    "support this. Omit for the native size.\n"
    "\n"
    "**Output format** — `encoding_format: \"float\"` (default) returns a JSON number array;\n"
    "`\"base64\"` returns each vector as base64 of its little-endian f32 bytes (smaller and\n"
    "faster to parse for large batches). Decode: base64 → bytes → little-endian f32 array.\n"
    "\n"
    "**Limits** — max **100 inputs** per request; max **8192 tokens** per input\n"
    "(text-embedding-3). Billed per input token.\n"
    "\n"
    "**Profiles** — prefix the URL with a profile name to use that profile's embedding model:\n"
    "`POST /<profile-name>/v1/embeddings`.";

}  // namespace

// Hands the success response and the extra status 400 to response_set, which combines them with
// the standard statuses.
Responses embeddings::responses() { return response_set(EmbeddingData::response().response, {"400"}); }

Operation embeddings::operation() {
    // insert_or_assign means that a repeated example name would replace the earlier example
    // instead of adding a second one.
    MediaType body = media(ref(EmbeddingRequest::schema_name));
    body.examples.insert_or_assign("1_single", example_value(EmbeddingRequest::example_1_single().to_json_value()));
    body.examples.insert_or_assign("2_batch", example_value(EmbeddingRequest::example_2_batch().to_json_value()));
    body.examples.insert_or_assign("3_model", example_value(EmbeddingRequest::example_3_model().to_json_value()));
    body.examples.insert_or_assign("4_dimensions",
                                   example_value(EmbeddingRequest::example_4_dimensions().to_json_value()));
    body.examples.insert_or_assign("5_base64", example_value(EmbeddingRequest::example_5_base64().to_json_value()));

    Operation result;
    // The media type is built first so that its examples go with the body; the reference resolves
    // because the header's collect_schemas names EmbeddingRequest.
    result.requestBody = request_body("application/json", std::move(body));
    result.responses = responses();
    result.operationId = "embeddings";
    result.summary = "Create embeddings";
    result.description = kDescription;
    return result;
}

}  // namespace developer_api
