// The four Whisper-format operations: each tagged operation compared with
// hand-written expected JSON, its path and method, and the pairs that its
// schema collector appends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "whisper/endpoints.hpp"

namespace {

using namespace developer_api;
using test_support::OperationCase;
using test_support::operation_case;

// Each of the four endpoint types must satisfy OperationSpec at compile time, so a type missing
// what that constraint asks for breaks the build before any test runs.
static_assert(OperationSpec<whisper_get_models>);
static_assert(OperationSpec<whisper_get_model_by_id>);
static_assert(OperationSpec<whisper_audio_translations>);
static_assert(OperationSpec<whisper_audio_transcriptions>);

// The table is built once, on the first call, and the three tests below share it by const
// reference. Each case holds the endpoint type, a name, the path, the HTTP method, the expected
// JSON and the schema names its collector should append, in order. The first string matches the
// type name, but the operationId written in the JSON drops the whisper_ prefix for three of the
// four, so the operationId is set by the expected JSON alone.
const std::vector<OperationCase>& operation_cases() {
    using openapi::Method;
    // The transcription list keeps the OpenAiError and OpenAiErrorDetail pair four times, once
    // each for 400, 402, 413 and 500, after WhisperTranscriptionResponse for 200. Duplicates are
    // expected, not merged. Translations has only its 501 response, so it lists a single pair.
    static const std::vector<OperationCase> cases = {
        operation_case<whisper_get_models>("whisper_get_models", "/stt/whisper/models", Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "whisper_get_models",
 "responses": {
  "200": {"description": "List of available STT models",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiModelList"}}}}}}
)json", {"OpenAiModelList", "OpenAiModel"}),
        operation_case<whisper_get_model_by_id>("whisper_get_model_by_id", "/stt/whisper/models/{model}",
                                                Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_model_by_id",
 "parameters": [{"name": "model", "in": "path", "description": "The model ID to retrieve", "required": true,
                 "schema": {"type": "string"}}],
 "responses": {
  "200": {"description": "Model details",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiModel"}}}},
  "404": {"description": "Model not found",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiError"}}}}}}
)json", {"OpenAiModel", "OpenAiError", "OpenAiErrorDetail"}),
        operation_case<whisper_audio_translations>("whisper_audio_translations", "/stt/whisper/audio/translations",
                                                   Method::Post, R"json(
{"tags": ["Alternative API format"], "operationId": "audio_translations",
 "responses": {
  "501": {"description": "Not supported",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiError"}}}}}}
)json", {"OpenAiError", "OpenAiErrorDetail"}),
        operation_case<whisper_audio_transcriptions>("whisper_audio_transcriptions",
                                                     "/stt/whisper/audio/transcriptions", Method::Post, R"json(
{"tags": ["Alternative API format"], "operationId": "audio_transcriptions",
 "requestBody": {
  "description": "Audio file with transcription parameters. Fields: file (required), model, language, response_format, timestamp_granularities[]",
  "content": {"multipart/form-data": {}}},
 "responses": {
  "200": {"description": "Transcription result (format depends on response_format parameter)",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/WhisperTranscriptionResponse"}}}},
  "400": {"description": "Invalid request",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiError"}}}},
  "402": {"description": "Insufficient credits",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiError"}}}},
  "413": {"description": "File too large",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiError"}}}},
  "500": {"description": "Internal server error",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/OpenAiError"}}}}}}
)json", {"WhisperTranscriptionResponse", "OpenAiError", "OpenAiErrorDetail", "OpenAiError", "OpenAiErrorDetail",
         "OpenAiError", "OpenAiErrorDetail", "OpenAiError", "OpenAiErrorDetail"}),
    };
    return cases;
}

TEST(WhisperOperations, EachTaggedOperationIsWrittenExactly) {
    // ASSERT ends the test here if the table does not hold exactly four cases, so a case that is
    // added or dropped must also change this count.
    ASSERT_EQ(operation_cases().size(), 4u);
    test_support::expect_operations_written_exactly(operation_cases());
}

// Each operation stands alone in the slot of its method under its own path.
TEST(WhisperOperations, RegisterUnderTheirPathsAndMethods) {
    test_support::expect_operations_registered_alone(operation_cases());
}

TEST(WhisperOperations, CollectorsAppendTheirTypesInResponseOrder) {
    // Response order means ascending status keys. For transcriptions, 200 comes first, then the
    // error pairs for 400 through 500.
    test_support::expect_operation_collectors_append(operation_cases());
}

// The transcription body leaves "required" unwritten, in both output forms.
TEST(WhisperOperations, TranscriptionBodyHasNoRequiredKey) {
    // operation() is called on the type directly, with no document built, so this checks the
    // operation as the endpoint produces it.
    const openapi::Operation op = whisper_audio_transcriptions::operation();
    ASSERT_TRUE(op.requestBody.has_value());
    // The check needs the optional to be empty; an explicit false would still fail it.
    EXPECT_FALSE(op.requestBody->required.has_value());
    // The description is dereferenced without a check, so it must be present. 126 is the exact
    // length of the text in the expected JSON, so any change to that wording must also change this
    // number.
    EXPECT_EQ(op.requestBody->description->size(), 126u);
    // The search includes the colon, so the word "(required)" inside the description does not
    // match; only a written YAML required key would.
    EXPECT_EQ(openapi::to_yaml(op).find("required:"), std::string::npos);
}

}  // namespace
