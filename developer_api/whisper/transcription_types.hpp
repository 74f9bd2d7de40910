// The bodies of a Whisper-format transcription: the plain result, and the
// verbose result with its segments and words. They exist as schemas only.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The body of a transcription result: the text alone.
struct WhisperTranscriptionResponse {
    static constexpr std::string_view schema_name = "WhisperTranscriptionResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One segment of a verbose transcription.
struct WhisperSegment {
    static constexpr std::string_view schema_name = "WhisperSegment";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One word of a verbose transcription.
struct WhisperWord {
    static constexpr std::string_view schema_name = "WhisperWord";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// A transcription with its task, language, duration, segments and words; no
// operation answers with it, it stands among the components for clients.
struct WhisperVerboseResponse {
    static constexpr std::string_view schema_name = "WhisperVerboseResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<WhisperSegment, WhisperWord>(list); }
};

}  // namespace developer_api
