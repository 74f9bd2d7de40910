/*
 * Builds the voice list, speak, stop speaking, set volume and get volume operations. Four of them
 * take their responses from their own responses() helper. set_volume has none and reuses
 * stop_speaking::responses(), so changing the stop-speaking response set also changes what
 * set_volume documents.
 */
#include "speech/tts_operations.hpp"

#include <utility>

#include "speech/speech_data.hpp"
#include "speech/voices.hpp"

namespace developer_api {

using namespace openapi;

Responses list_voices::responses() { return list_voices_responses(); }

Operation list_voices::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "list_voices";
    op.summary = "List available voices";
    op.description = "Lists all available voices that can be used for Text to Speech.";
    return op;
}

Responses speaks::responses() { return speaks_responses(); }

Operation speaks::operation() {
    // The body is built on its own first, so its description can be set before it is moved into
    // the operation.
    RequestBody body = json_request_body(ref(SingleTextToSpeechRequest::schema_name));
    body.description = "Text to speech request with voice configuration";

    Operation op;
    // Moved, because body is not used again after this line.
    op.requestBody = std::move(body);
    op.responses = responses();
    op.operationId = "speaks";
    op.summary = "Speak";
    op.description =
        "Converts the provided text to speech using the voice IDs.\n"
        "If multiple voices are specified the resulting audio will be a blend\n"
        "of the voices.\n"
        "If the `play_in_app` flag is set to true, the audio will be played in the Quorvex app and\n"
        "not returned in the response `data` field. Otherwise the audio will be returned as base64 encoded\n"
        "mp3 data.";
    return op;
}

Responses stop_speaking::responses() { return stop_speaking_responses(); }

Operation stop_speaking::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "stop_speaking";
    op.summary = "Stop speaking";
    op.description = "Stops the current text to speech playback in the Quorvex App.";
    return op;
}

Operation set_volume::operation() {
    Operation op;
    op.requestBody = json_request_body(ref(SetVolumeRequest::schema_name));
    // Shares the stop-speaking response set, since set_volume declares no responses() of its own.
    op.responses = stop_speaking::responses();
    op.operationId = "set_volume";
    op.summary = "Set volume";
    // The 0 to 1 inclusive range is stated only in this text; the request schema is referred to by
    // name through SetVolumeRequest.
    op.description = "Sets the audio volume of the Quorvex App. Volume must be between 0 and 1 inclusive.";
    return op;
}

Responses get_volume::responses() { return get_volume_responses(); }

Operation get_volume::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "get_volume";
    op.summary = "Get volume";
    op.description = "Gets the current audio volume of the Quorvex App.";
    return op;
}

}  // namespace developer_api
