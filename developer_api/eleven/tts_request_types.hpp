// The text-to-speech request of the ElevenLabs format, and the error body
// with its detail. They exist as schemas only.
#pragma once

#include <string_view>

#include "eleven/voice_types.hpp"
#include "interfaces.hpp"

namespace developer_api {

// The body of both text-to-speech operations; only the text is required.
struct ElevenLabsTtsRequest {
    static constexpr std::string_view schema_name = "ElevenLabsTtsRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ElevenLabsVoiceSettings>(list); }
};

// The error inside the error body.
struct ElevenLabsErrorDetail {
    static constexpr std::string_view schema_name = "ElevenLabsErrorDetail";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The error body of the 500 answers.
struct ElevenLabsError {
    static constexpr std::string_view schema_name = "ElevenLabsError";
    static openapi::Schema schema();
    // The "500" answer of the operations that have one: this body as
    // "application/json".
    static openapi::Response internal_error_response();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ElevenLabsErrorDetail>(list); }
};

}  // namespace developer_api
