// The voices of the ElevenLabs format: a voice's settings, one voice and the
// list of voices. They exist as schemas only.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The settings of a voice; every field may be left out.
struct ElevenLabsVoiceSettings {
    static constexpr std::string_view schema_name = "ElevenLabsVoiceSettings";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One voice. Its samples, fine-tuning, sharing and permission fields take any
// JSON value and may be left out.
struct ElevenLabsVoice {
    static constexpr std::string_view schema_name = "ElevenLabsVoice";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ElevenLabsVoiceSettings>(list); }
};

// A page of voices with the total count.
struct VoicesResponse {
    static constexpr std::string_view schema_name = "VoicesResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ElevenLabsVoice>(list); }
};

}  // namespace developer_api
