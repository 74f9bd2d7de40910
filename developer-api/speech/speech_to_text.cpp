/*
 * Describes starting and stopping speech recognition for the OpenAPI document. The start request
 * is a component schema whose example comes from example through to_json_value. The stop answer is
 * built inline, and StopSpeechToTextData's converter supplies its media-type example.
 */
#include "speech/speech_to_text.hpp"

#include <utility>

#include "common/json_fields.hpp"
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::field_value;

// timeout is required and bounded from 3 to 60 seconds, while keyterms is optional, matching
// to_json_value, which drops an empty list; the term limits appear only in the description, not as
// maxItems or maxLength.
Schema StartSpeechToTextRequest::schema() {
    return object()
        .required_property("timeout",
                           number()
                               .format("double")
                               .description(
                                   "Timeout in seconds. If it passes before the stop endpoint is called,\n"
                                   "recording ends and the text is kept for a minute, for the next call to\n"
                                   "the stop endpoint.")
                               .maximum(60.0)
                               .minimum(3.0))
        .property("keyterms",
                  array(string()).description(
                      "Names and uncommon words to favour in this recording, such as character\n"
                      "and place names. One term per entry; a term may be several words.\n"
                      "\n"
                      "Up to 50 terms of up to 64 characters each. The list is also cut at a\n"
                      "total size: about 1200 characters of Latin text, and about 300 in other\n"
                      "scripts. Whatever goes over a limit is ignored, not refused. Not used\n"
                      "when the speech language is Chinese or Thai.\n"
                      "\n"
                      "The transcription service keeps these terms in its usage records, so\n"
                      "do not put personal data in them."))
        .examples({example().to_json_value()});
}

// Example: {30.0, {"Lydia", "Dragon Bridge"}} gives {"timeout": 30.0, "keyterms": ["Lydia",
// "Dragon Bridge"]}, while an empty list gives just {"timeout": 30.0}.
JsonValue StartSpeechToTextRequest::to_json_value() const {
    JsonValue result = JsonValue::object({{"timeout", timeout}});
    if (!keyterms.empty()) result.insert("keyterms", field_value(keyterms));
    return result;
}

StartSpeechToTextRequest StartSpeechToTextRequest::example() {
    return {.timeout = 30.0, .keyterms = {"Lydia", "Dragon Bridge"}};
}

NamedResponse StopSpeechToTextData::response() {
    // The body schema is built here rather than registered as a component, so the response carries
    // the object inline and the example sits on the media type instead of in the schema.
    Schema body = object().required_property(
        "text", string().description("Recognized text, punctuated. Empty when nothing was said."));
    return {"StopSpeechToTextData",
            openapi::response("", "application/json",
                              media(std::move(body), StopSpeechToTextData{"Hi, can you hear me?"}.to_json_value()))};
}

JsonValue StopSpeechToTextData::to_json_value() const { return JsonValue::object({{"text", text}}); }

Responses start_speech_to_text_responses() { return response_set(EmptyResponse::response().response, {"409", "503"}); }

Responses stop_speech_to_text_responses() {
    return response_set(StopSpeechToTextData::response().response, {"404", "503"});
}

}  // namespace developer_api
