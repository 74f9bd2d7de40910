// Speech to text: the request that starts a recording and the recognized text
// that stopping it returns, each a typed value with its JSON conversion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

struct StartSpeechToTextRequest {
    double timeout = 0.0;  // seconds
    std::vector<std::string> keyterms = {};

    static constexpr std::string_view schema_name = "StartSpeechToTextRequest";
    // The object schema with the converted example as its one "examples" entry.
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    // An empty keyterms list is left out; a timeout that is not finite is
    // written as null.
    openapi::JsonValue to_json_value() const;

    // The example request, built anew on every call.
    static StartSpeechToTextRequest example();
};

// The recognized text: a named response only, not a component schema.
struct StopSpeechToTextData {
    std::string text;

    // The object inline under "application/json", with the converted example
    // on the media type; the description is empty.
    static NamedResponse response();

    openapi::JsonValue to_json_value() const;
};

// Starting: an empty 200, the four standard statuses, and 409 and 503 with
// the RequestError body.
openapi::Responses start_speech_to_text_responses();
// Stopping: the 200 StopSpeechToTextData, the four standard statuses, and 404
// and 503 with the RequestError body.
openapi::Responses stop_speech_to_text_responses();

}  // namespace developer_api
