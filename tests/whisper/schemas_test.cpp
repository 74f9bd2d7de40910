// The eight component schemas of the Whisper format, each compared with
// hand-written expected JSON, and the pairs that their collectors append.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "whisper/openai_types.hpp"
#include "whisper/transcription_types.hpp"

namespace {

using namespace developer_api;
using test_support::SchemaCase;
using test_support::schema_case;

// The eight expected schemas list their properties alphabetically, while each "required" array
// follows another order. Fields left out of "required" (words, code, param) carry a type that also
// allows null.
const std::vector<SchemaCase>& schema_cases() {
    static const std::vector<SchemaCase> cases = {
        schema_case<WhisperTranscriptionResponse>("WhisperTranscriptionResponse", R"json(
{"type": "object", "required": ["text"], "properties": {"text": {"type": "string"}}}
)json", {}),
        schema_case<WhisperVerboseResponse>("WhisperVerboseResponse", R"json(
{"type": "object", "required": ["task", "language", "duration", "text", "segments"],
 "properties": {
  "duration": {"type": "number", "format": "double"},
  "language": {"type": "string"},
  "segments": {"type": "array", "items": {"$ref": "#/components/schemas/WhisperSegment"}},
  "task": {"type": "string"},
  "text": {"type": "string"},
  "words": {"type": ["array", "null"], "items": {"$ref": "#/components/schemas/WhisperWord"}}}}
)json", {"WhisperSegment", "WhisperWord"}),
        schema_case<WhisperSegment>("WhisperSegment", R"json(
{"type": "object",
 "required": ["id", "seek", "start", "end", "text", "tokens", "temperature", "avg_logprob", "compression_ratio",
              "no_speech_prob"],
 "properties": {
  "avg_logprob": {"type": "number", "format": "double"},
  "compression_ratio": {"type": "number", "format": "double"},
  "end": {"type": "number", "format": "double"},
  "id": {"type": "integer", "format": "int64"},
  "no_speech_prob": {"type": "number", "format": "double"},
  "seek": {"type": "integer", "format": "int64"},
  "start": {"type": "number", "format": "double"},
  "temperature": {"type": "number", "format": "double"},
  "text": {"type": "string"},
  "tokens": {"type": "array", "items": {"type": "integer", "format": "int64"}}}}
)json", {}),
        schema_case<WhisperWord>("WhisperWord", R"json(
{"type": "object", "required": ["word", "start", "end"],
 "properties": {
  "end": {"type": "number", "format": "double"},
  "start": {"type": "number", "format": "double"},
  "word": {"type": "string"}}}
)json", {}),
        schema_case<OpenAiModelList>("OpenAiModelList", R"json(
{"type": "object", "required": ["object", "data"],
 "properties": {
  "data": {"type": "array", "items": {"$ref": "#/components/schemas/OpenAiModel"}},
  "object": {"type": "string"}}}
)json", {"OpenAiModel"}),
        schema_case<OpenAiModel>("OpenAiModel", R"json(
{"type": "object", "required": ["id", "object", "created", "owned_by"],
 "properties": {
  "created": {"type": "integer", "format": "int64"},
  "id": {"type": "string"},
  "object": {"type": "string"},
  "owned_by": {"type": "string"}}}
)json", {}),
        schema_case<OpenAiError>("OpenAiError", R"json(
{"type": "object", "required": ["error"],
 "properties": {"error": {"$ref": "#/components/schemas/OpenAiErrorDetail"}}}
)json", {"OpenAiErrorDetail"}),
        schema_case<OpenAiErrorDetail>("OpenAiErrorDetail", R"json(
{"type": "object", "required": ["message", "type"],
 "properties": {
  "code": {"type": ["string", "null"]},
  "message": {"type": "string"},
  "param": {"type": ["string", "null"]},
  "type": {"type": "string"}}}
)json", {}),
    };
    // The same static table is returned on every call, so both tests see identical cases.
    return cases;
}

TEST(WhisperSchemas, EachComponentIsWrittenExactly) {
    // The count is asserted first, so a schema type added to or removed from the table fails here
    // until the number 8 is changed.
    ASSERT_EQ(schema_cases().size(), 8u);
    test_support::expect_schemas_written_exactly(schema_cases());
}

// Each collector appends the pairs of the types its schema refers to, after
// what the list holds, each with that type's own schema.
TEST(WhisperSchemas, CollectorsAppendTheReferencedTypes) {
    // Leaf types such as WhisperSegment, WhisperWord, OpenAiModel and OpenAiErrorDetail expect an
    // empty list, so their collectors must append nothing. WhisperVerboseResponse expects
    // WhisperSegment before WhisperWord, and OpenAiError expects only OpenAiErrorDetail.
    test_support::expect_schema_collectors_append(schema_cases());
}

}  // namespace
