// The speech-to-text operations: starting and stopping a recording, and
// listing, reading and setting the recognition language.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "openapi/model.hpp"
#include "speech/languages.hpp"
#include "speech/speech_to_text.hpp"
#include "tags.hpp"

namespace developer_api {

// POST /stt/start
struct start_speech_to_text {
    // Each path here is combined with its method by register_path, so entries with the same path
    // string share one path item.
    static constexpr std::string_view path = "/stt/start";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::stt;
    static openapi::Operation operation();
    static openapi::Responses responses();
    // Present because operation() refers to StartSpeechToTextRequest by name. The structs with no
    // body and no other named reference have no collector.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<StartSpeechToTextRequest>(list); }
};

// POST /stt/stop: answers with the recognized text.
struct stop_speech_to_text {
    // Stop has its own path, separate from start, so neither shares a path item.
    static constexpr std::string_view path = "/stt/stop";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::stt;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

// GET /stt/languages
struct list_languages {
    // Plural path, distinct from /stt/language below; changing one letter would move this GET onto
    // get_language's path.
    static constexpr std::string_view path = "/stt/languages";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::stt;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

// GET /stt/language
struct get_language {
    // Same path as set_language; their different methods keep them in separate slots of the one
    // merged path item.
    static constexpr std::string_view path = "/stt/language";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = tag_name::stt;
    static openapi::Operation operation();
    static openapi::Responses responses();
};

// POST /stt/language
struct set_language {
    static constexpr std::string_view path = "/stt/language";
    static constexpr openapi::Method method = openapi::Method::Post;
    static constexpr std::string_view tag = tag_name::stt;
    static openapi::Operation operation();
    static openapi::Responses responses();
    // The only other collector in this header; it adds the set language body schema referred to in
    // stt_operations.cpp.
    static void collect_schemas(NamedSchemaList& list) { collect_operation_schemas<SetLanguageRequest>(list); }
};

}  // namespace developer_api
