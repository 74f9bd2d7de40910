// The answer of the speak operation when the audio is returned to the caller.
#pragma once

#include <string>
#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// {"data": "<base64 audio>"}: a component schema and a named response of the
// same name.
struct SingleTextToSpeechData {
    std::string data;

    static constexpr std::string_view schema_name = "SingleTextToSpeechData";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The object schema inline under "application/json", without an example.
    static NamedResponse response();
};

// The speak operation's 200 (SingleTextToSpeechData), the four standard
// statuses, and 400 and 404 with the RequestError body.
openapi::Responses speaks_responses();

}  // namespace developer_api
