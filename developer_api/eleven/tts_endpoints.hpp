// The speech-synthesis endpoints of the ElevenLabs format: the audio as raw
// bytes, or streamed. Both take the same request for the voice in the path.
#pragma once

#include <string_view>

#include "eleven/tts_request_types.hpp"
#include "interfaces.hpp"
#include "tags.hpp"

namespace developer_api {

// POST /tts/eleven/text-to-speech/{voice_id}
struct eleven_text_to_speech {
    static constexpr std::string_view path = "/tts/eleven/text-to-speech/{voice_id}";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    // The request body, then the 500 answer's body.
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<ElevenLabsTtsRequest, ElevenLabsError>(list);
    }
};

// POST /tts/eleven/text-to-speech/{voice_id}/stream
struct eleven_text_to_speech_stream {
    static constexpr std::string_view path = "/tts/eleven/text-to-speech/{voice_id}/stream";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<ElevenLabsTtsRequest, ElevenLabsError>(list);
    }
};

}  // namespace developer_api
