/*
 * Builds the schemas of the text-to-speech request and of the error body, and the 500 answer that
 * carries that body as JSON.
 */
#include "eleven/tts_request_types.hpp"

namespace developer_api {

using namespace openapi;

// Only text is required; every other property is both optional and nullable, so a client may send
// null or leave it out. voice_settings points at the settings component through optional_ref
// rather than ref.
Schema ElevenLabsTtsRequest::schema() {
    return object()
        .required_property("text", string())
        .property("model_id", string().nullable())
        .property("output_format", string().nullable())
        .property("voice_settings", optional_ref(ElevenLabsVoiceSettings::schema_name))
        .property("language_code", string().nullable())
        .property("seed", integer().nullable().format("int64"))
        .property("previous_text", string().nullable())
        .property("next_text", string().nullable())
        .property("previous_request_ids", array(string()).nullable())
        .property("next_request_ids", array(string()).nullable())
        .property("apply_text_normalization", string().nullable());
}

Schema ElevenLabsError::schema() {
    return object().required_property("detail", ref(ElevenLabsErrorDetail::schema_name));
}

// Refers to its own component by schema_name instead of inlining schema(), so every operation's
// 500 shares one component.
Response ElevenLabsError::internal_error_response() {
    return json_response("Internal server error", ref(schema_name));
}

Schema ElevenLabsErrorDetail::schema() {
    return object()
        .required_property("type", string())
        .required_property("code", string())
        .required_property("message", string())
        .required_property("status", string())
        .required_property("request_id", string());
}

}  // namespace developer_api
