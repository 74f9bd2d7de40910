// The text-to-speech voices: one voice, and the answer that lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces.hpp"

namespace developer_api {

// A voice that the text-to-speech operation can use. The language and the
// gender are free texts here, not the enumerations of the speech request.
struct Voice {
    std::string id;
    std::string name;
    std::string language;
    std::string gender;

    static constexpr std::string_view schema_name = "Voice";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The answer of GET /tts/voices: {"voices": [...]} inline; not a component schema.
struct ListVoices {
    std::vector<Voice> voices;

    static NamedResponse response();
};

// The voices listing's 200 (ListVoices) and the four standard statuses.
openapi::Responses list_voices_responses();

}  // namespace developer_api
