/*
 * Describes the text-to-speech request for the OpenAPI document and converts its values to JSON.
 * The three enumeration schemas take their enum lists from texts through enum_texts. The request
 * schema refers to those enumerations and to AdvancedVoice by name. It embeds the value built by
 * example and converted by to_json_value, so the schema's example matches what the converter
 * writes.
 */
#include "speech/speech_request.hpp"

#include "common/enum_texts.hpp"
#include "common/json_fields.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::insert_or_null;
using json_fields::insert_present;

// The enum list comes from texts, so a new variant needs its Value entry and its text at the same
// index; text() reads texts.at, which throws std::out_of_range for a value past the array.
Schema VoiceGender::schema() {
    return string().enum_values(enum_texts(texts)).description("Voice gender enum");
}

Schema VoiceLanguage::schema() {
    return string().enum_values(enum_texts(texts)).description("Voice language enum");
}

// Unlike the other two enumerations, no description is set on this schema.
Schema AudioFormat::schema() { return string().enum_values(enum_texts(texts)); }

Schema AdvancedVoice::schema() {
    return object()
        .property("instructions",
                  string().nullable().description(
                      "Free-form description of delivery, e.g. \"British accent, lower pitch\".\n"
                      "Merged with any server-side voice presets, these taking precedence.\n"
                      "\n"
                      "Per-provider support:\n"
                      "- `openai`, `gemini`, `fishaudio`, `elevenlabs-pro` — carried verbatim\n"
                      "- `elevenlabs-flash`, `inworld-mini`, `inworld-max` — approximated onto\n"
                      "  the provider's own controls, or reported unmapped if nothing applies\n"
                      "- `kokoro` — no style channel; dropped\n"
                      "\n"
                      "Instructions are never a synthesis error: a provider that cannot carry\n"
                      "them still returns audio."))
        .description(
            "Voice style instructions. Support is PER-PROVIDER — the effect depends on\n"
            "which TTS config synthesized the request, and on which provider the\n"
            "fallback chain actually landed on.");
}

JsonValue AdvancedVoice::to_json_value() const {
    JsonValue result = JsonValue::object();
    insert_present(result, "instructions", instructions);
    return result;
}

// text, play_in_app and speed are required, matching the three keys to_json_value always writes.
// The optional properties are references by schema_name, which is why collect_schemas registers
// those four types.
Schema SingleTextToSpeechRequest::schema() {
    return object()
        .required_property("text", string().description("Text to convert to speech"))
        .property("voice_ids", array(string()).nullable().description("Voice IDs to use"))
        .required_property("play_in_app",
                           boolean().description(
                               "Play in audio in app and don't return the data in response.\n"
                               "This is useful for playing audio in the Quorvex app.\n"
                               "If set to false, the audio will be returned as base64 encoded mp3 data."))
        .required_property("speed",
                           number().format("double").description("Speed of the speech").maximum(4.0).minimum(0.25))
        .property("audio_format", optional_ref(AudioFormat::schema_name, "Audio format of the returned speech"))
        .property("voice_gender", optional_ref(VoiceGender::schema_name, "Gender of the voice"))
        .property("voice_language", optional_ref(VoiceLanguage::schema_name, "Language of the voice"))
        .property("advanced_voice",
                  optional_ref(AdvancedVoice::schema_name, "Advanced voice configuration for enhanced control"))
        .example(example().to_json_value())
        .description("Single Text to Speech Request");
}

// The three required fields go in at construction; insert_or_null writes each absent optional as
// null, while advanced_voice uses insert_present and vanishes when absent. For example, a request
// with only text set gives text, play_in_app false, speed 1.0 and four nulls, with no
// advanced_voice key.
JsonValue SingleTextToSpeechRequest::to_json_value() const {
    JsonValue result = JsonValue::object({{"text", text}, {"play_in_app", play_in_app}, {"speed", speed}});
    insert_or_null(result, "voice_ids", voice_ids);
    insert_or_null(result, "audio_format", audio_format);
    insert_or_null(result, "voice_gender", voice_gender);
    insert_or_null(result, "voice_language", voice_language);
    insert_present(result, "advanced_voice", advanced_voice);
    return result;
}

// Every optional field is set, so the schema example shows each property; the enums are written as
// their texts, e.g. AudioFormat::mp3 as "mp3" and VoiceLanguage::en_US as "en_US".
SingleTextToSpeechRequest SingleTextToSpeechRequest::example() {
    return {
        .text = "Hello, how are you doing today?",
        .voice_ids = std::vector<std::string>{"01955d76-ed5b-73e0-a88d-cbeb3c5b499d"},
        .play_in_app = true,
        .speed = 1.0,
        .audio_format = AudioFormat::mp3,
        .voice_gender = VoiceGender::female,
        .voice_language = VoiceLanguage::en_US,
        .advanced_voice = AdvancedVoice{.instructions = "Speak with a cheerful and energetic tone"},
    };
}

}  // namespace developer_api
