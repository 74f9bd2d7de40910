/*
 * Builds the speak operation's answer for the OpenAPI document. The base64 audio object schema
 * feeds the named response, and speaks_responses uses that response's body as its 200 alongside
 * 400 and 404.
 */
#include "speech/speech_data.hpp"

#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Schema SingleTextToSpeechData::schema() {
    return object()
        .required_property("data", string().description("Base64 encoded audio data"))
        .description("Single Text to Speech Data");
}

NamedResponse SingleTextToSpeechData::response() {
    return {"SingleTextToSpeechData",
            json_response("Single Text to Speech Data", schema())};
}

Responses speaks_responses() { return response_set(SingleTextToSpeechData::response().response, {"400", "404"}); }

}  // namespace developer_api
