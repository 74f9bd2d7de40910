// The text-to-speech operations: listing the voices, speaking a text,
// stopping playback, and setting and reading the volume.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "speech/speech_request.hpp"
#include "speech/volume.hpp"
#include "tags.hpp"

namespace developer_api {

// GET /tts/voices
struct list_voices {
    static constexpr std::string_view path = "/tts/voices";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::tts;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

// POST /tts/speak: plays the text in the app or returns the audio.
struct speaks {
    static constexpr std::string_view path = "/tts/speak";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::tts;
    static openapi::Operation operation();
    static openapi::Responses responses();
    // The request body's type, then the types that it refers to.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<SingleTextToSpeechRequest>(list); }
};

// POST /tts/stop
struct stop_speaking {
    static constexpr std::string_view path = "/tts/stop";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::tts;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

// POST /tts/volume: answers as stopping speech does.
struct set_volume {
    static constexpr std::string_view path = "/tts/volume";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::tts;
    static openapi::Operation operation();
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<SetVolumeRequest>(list); }
};

// GET /tts/volume
struct get_volume {
    static constexpr std::string_view path = "/tts/volume";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::tts;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

}  // namespace developer_api
