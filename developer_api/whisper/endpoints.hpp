// The speech-to-text endpoints in the Whisper format: the model list, one
// model, audio translation (not supported) and audio transcription. Their
// responses are declared in place, with OpenAI-style bodies.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "tags.hpp"
#include "whisper/openai_types.hpp"
#include "whisper/transcription_types.hpp"

namespace developer_api {

// GET /stt/whisper/models. Its operation id is "whisper_get_models": the
// text-to-speech model list of the ElevenLabs format already carries
// "get_models", and operation ids must be unique within the document.
struct whisper_get_models {
    static constexpr std::string_view path = "/stt/whisper/models";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<OpenAiModelList>(list); }
};

// GET /stt/whisper/models/{model}
struct whisper_get_model_by_id {
    static constexpr std::string_view path = "/stt/whisper/models/{model}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    // 200, then 404.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<OpenAiModel, OpenAiError>(list); }
};

// POST /stt/whisper/audio/translations: answered with 501 only.
struct whisper_audio_translations {
    static constexpr std::string_view path = "/stt/whisper/audio/translations";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<OpenAiError>(list); }
};

// POST /stt/whisper/audio/transcriptions: a multipart form whose fields only
// the body's description names.
struct whisper_audio_transcriptions {
    static constexpr std::string_view path = "/stt/whisper/audio/transcriptions";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    // 200, then the error body of 400, 402, 413 and 500, once for each.
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<WhisperTranscriptionResponse, OpenAiError, OpenAiError, OpenAiError, OpenAiError>(
            list);
    }
};

}  // namespace developer_api
