// The GET endpoints of the ElevenLabs format: the default voice settings, the
// current user and subscription, the text-to-speech models, the voices, one
// voice and its settings. Their responses are declared in place.
#pragma once

#include <string_view>

#include "eleven/model_account_types.hpp"
#include "eleven/tts_request_types.hpp"
#include "eleven/voice_types.hpp"
#include "interfaces.hpp"
#include "tags.hpp"

namespace developer_api {

// GET /tts/eleven/voices/settings/default
struct eleven_get_voices_settings_default {
    static constexpr std::string_view path = "/tts/eleven/voices/settings/default";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<ElevenLabsVoiceSettings>(list); }
};

// GET /tts/eleven/user
struct eleven_get_user {
    static constexpr std::string_view path = "/tts/eleven/user";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<UserInfoResponse>(list); }
};

// GET /tts/eleven/user/subscription
struct eleven_get_user_subscription {
    static constexpr std::string_view path = "/tts/eleven/user/subscription";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<SubscriptionResponse>(list); }
};

// GET /tts/eleven/models: an array of models, whose item type is collected.
// It keeps the operation id "get_models"; the Whisper-format model list takes
// another.
struct eleven_get_models {
    static constexpr std::string_view path = "/tts/eleven/models";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<ElevenLabsModel>(list); }
};

// GET /tts/eleven/voices
struct eleven_get_voices {
    static constexpr std::string_view path = "/tts/eleven/voices";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    // 200, then 500.
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<VoicesResponse, ElevenLabsError>(list);
    }
};

// GET /tts/eleven/voices/{voice_id}
struct eleven_get_voice_by_id {
    static constexpr std::string_view path = "/tts/eleven/voices/{voice_id}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    // 200, then 500.
    static void collect_schemas(NamedSchemaList& list) {
        collect_operation_schemas<ElevenLabsVoice, ElevenLabsError>(list);
    }
};

// GET /tts/eleven/voices/{voice_id}/settings
struct eleven_get_voice_settings {
    static constexpr std::string_view path = "/tts/eleven/voices/{voice_id}/settings";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::alternative_api_format;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<ElevenLabsVoiceSettings>(list); }
};

}  // namespace developer_api
