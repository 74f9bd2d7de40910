/*
 * Builds five speech-to-text operations. Each operation() takes its responses from its own
 * responses(), which passes on to a matching *_responses() helper from the included headers. Only
 * the start and set language operations have a JSON body, and each refers by name to a request
 * schema that its collect_schemas adds.
 */
#include "speech/stt_operations.hpp"

namespace developer_api {

using namespace openapi;

Responses start_speech_to_text::responses() { return start_speech_to_text_responses(); }

Operation start_speech_to_text::operation() {
    Operation op;
    // Refers to the schema by name only; start_speech_to_text::collect_schemas adds
    // StartSpeechToTextRequest, so the two must stay the same type.
    op.requestBody = json_request_body(ref(StartSpeechToTextRequest::schema_name));
    op.responses = responses();
    op.operationId = "start_speech_to_text";
    op.summary = "Start speech to text";
    // The "\n\n" pairs make blank lines, which split the text into separate Markdown paragraphs
    // when it is rendered.
    op.description =
        "Starts the speech to text recognition. The app records the microphone and\n"
        "returns the recognized text when the stop endpoint is called.\n"
        "\n"
        "The call answers once the microphone is recording, so what is said after\n"
        "the response is not lost. If recording cannot start, the answer has a\n"
        "`message` that says why.\n"
        "\n"
        "If the stop endpoint is not called within the timeout, recording ends\n"
        "there and the text is kept for one minute: a call to the stop endpoint in\n"
        "that time returns it. Starting again discards a text that was never\n"
        "collected.\n"
        "\n"
        "Pass `keyterms` to favour names the recognition would otherwise miss.";
    return op;
}

Responses stop_speech_to_text::responses() { return stop_speech_to_text_responses(); }

// Stop is a POST with no requestBody set; the recognized text comes back only through its
// responses.
Operation stop_speech_to_text::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "stop_speech_to_text";
    op.summary = "Stop speech to text";
    op.description =
        "Stops the speech to text recognition and returns the recognized text.\n"
        "\n"
        "The text is punctuated and capitalised, and numbers are written as digits.\n"
        "Recording goes on for a quarter of a second after the call, so the end of\n"
        "the last word is not cut off.\n"
        "\n"
        "The usage is charged for the time recorded. If the recording could not be\n"
        "transcribed, the answer has a `message` instead of a `text`, and nothing\n"
        "is charged.";
    return op;
}

Responses list_languages::responses() { return list_languages_responses(); }

Operation list_languages::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "list_languages";
    op.summary = "List available languages for speech to text";
    op.description = "Returns a list of languages that can be used for speech to text recognition.";
    return op;
}

Responses get_language::responses() { return get_language_responses(); }

Operation get_language::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "get_language";
    op.summary = "Get current speech to text language";
    op.description = "Returns the language currently set for speech to text recognition.";
    return op;
}

Responses set_language::responses() { return set_language_responses(); }

Operation set_language::operation() {
    Operation op;
    // SetLanguageRequest is referred to here and added to the document by
    // set_language::collect_schemas.
    op.requestBody = json_request_body(ref(SetLanguageRequest::schema_name));
    op.responses = responses();
    op.operationId = "set_language";
    op.summary = "Set speech to text language";
    // The list_languages it mentions is the operationId given in list_languages::operation().
    op.description =
        "Sets the language for speech to text recognition. Use the list_languages\n"
        "endpoint to get a list of available language codes.";
    return op;
}

}  // namespace developer_api
