// The text-to-speech request: the text, the voices, whether the app plays the
// audio itself, the speed, and the optional audio format, voice gender, voice
// language and style instructions; each a typed value with its JSON
// conversion and a named schema type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

// The three enumerations list the texts of their variants in variant order:
// each variant is written as its text, and the schema's "enum" lists the texts
// in that order.

struct VoiceGender {
    enum Value : std::uint8_t { male, female, other };
    static constexpr std::array<std::string_view, 3> texts = {"male", "female", "other"};
    Value value;

    constexpr VoiceGender(Value v) : value(v) {}
    friend constexpr bool operator==(VoiceGender, VoiceGender) = default;

    static constexpr std::string_view schema_name = "VoiceGender";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    std::string_view text() const { return texts.at(value); }
    openapi::JsonValue to_json_value() const { return openapi::JsonValue(text()); }
};

struct VoiceLanguage {
    enum Value : std::uint8_t { en_US, en_GB, ja_JP, zh_CN, es_ES, fr_FR, hi_IN, it_IT, pt_BR };
    static constexpr std::array<std::string_view, 9> texts = {"en_US", "en_GB", "ja_JP", "zh_CN", "es_ES",
                                                              "fr_FR", "hi_IN", "it_IT", "pt_BR"};
    Value value;

    constexpr VoiceLanguage(Value v) : value(v) {}
    friend constexpr bool operator==(VoiceLanguage, VoiceLanguage) = default;

    static constexpr std::string_view schema_name = "VoiceLanguage";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    std::string_view text() const { return texts.at(value); }
    openapi::JsonValue to_json_value() const { return openapi::JsonValue(text()); }
};

struct AudioFormat {
    enum Value : std::uint8_t { mp3, opus, flac, wav, pcm, ogg };
    static constexpr std::array<std::string_view, 6> texts = {"mp3", "opus", "flac", "wav", "pcm", "ogg"};
    Value value;

    constexpr AudioFormat(Value v) : value(v) {}
    friend constexpr bool operator==(AudioFormat, AudioFormat) = default;

    static constexpr std::string_view schema_name = "AudioFormat";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    std::string_view text() const { return texts.at(value); }
    openapi::JsonValue to_json_value() const { return openapi::JsonValue(text()); }
};

// Free-form style instructions for the voice.
struct AdvancedVoice {
    std::optional<std::string> instructions = std::nullopt;

    static constexpr std::string_view schema_name = "AdvancedVoice";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    // Absent instructions are left out, so that no instructions give {}.
    openapi::JsonValue to_json_value() const;
};

struct SingleTextToSpeechRequest {
    std::string text;
    std::optional<std::vector<std::string>> voice_ids = std::nullopt;
    bool play_in_app = false;
    double speed = 1.0;
    std::optional<AudioFormat> audio_format = std::nullopt;
    std::optional<VoiceGender> voice_gender = std::nullopt;
    std::optional<VoiceLanguage> voice_language = std::nullopt;
    std::optional<AdvancedVoice> advanced_voice = std::nullopt;

    static constexpr std::string_view schema_name = "SingleTextToSpeechRequest";
    // The object schema with the converted example as its "example".
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) {
        collect_referenced<AudioFormat, VoiceGender, VoiceLanguage, AdvancedVoice>(list);
    }

    // Absent voice_ids, audio_format, voice_gender and voice_language are
    // written as null; an absent advanced_voice is left out. A speed that is
    // not finite is written as null.
    openapi::JsonValue to_json_value() const;

    // The example request, built anew on every call.
    static SingleTextToSpeechRequest example();
};

}  // namespace developer_api
