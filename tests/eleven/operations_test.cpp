// The nine ElevenLabs-format operations: each tagged operation compared with
// hand-written expected JSON, its path and method, and the pairs that its
// schema collector appends.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "eleven/tts_endpoints.hpp"
#include "eleven/voice_endpoints.hpp"
#include "support/cases.hpp"

namespace {

using namespace developer_api;
using test_support::OperationCase;
using test_support::operation_case;

// The parameters, request body and 500 answer that both speech operations share.
constexpr std::string_view kSpeechParametersAndBodyJson = R"json(
 "parameters": [
  {"name": "voice_id", "in": "path", "description": "The voice ID to use for synthesis", "required": true,
   "schema": {"type": "string"}},
  {"name": "output_format", "in": "query", "required": false, "schema": {"type": ["string", "null"]}},
  {"name": "optimize_streaming_latency", "in": "query", "required": false, "schema": {"type": ["string", "null"]}},
  {"name": "enable_logging", "in": "query", "required": false, "schema": {"type": ["boolean", "null"]}}],
 "requestBody": {"description": "Text to speech request",
                 "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsTtsRequest"}}},
                 "required": true},
)json";
// The 500 entry as a bare key and value with no surrounding braces or commas;
// speech_operation_json places it after the 200 entry's trailing comma and closes the responses
// object after it.
constexpr std::string_view kInternalErrorJson = R"json(
  "500": {"description": "Internal server error",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsError"}}}}
)json";

// Builds one speech operation's expected JSON by joining pieces: first tags and operationId, then
// the shared parameters-and-body fragment, whose trailing comma lets "responses" follow as the
// next key. Next come a 200 entry carrying audio_description with octet-stream content and no
// schema, the 500 fragment, and two braces that close responses and the operation. For example,
// ("text_to_speech", "Audio bytes") yields an operation with id text_to_speech and a 200
// description of Audio bytes.
std::string speech_operation_json(std::string_view id, std::string_view audio_description) {
    // id and audio_description are pasted between quotes without escaping, so they must hold no
    // quote or backslash, or the expected text stops being valid JSON.
    return R"json({"tags": ["Alternative API format"], "operationId": ")json" + std::string(id) + "\"," +
           std::string(kSpeechParametersAndBodyJson) + R"json( "responses": {
  "200": {"description": ")json" + std::string(audio_description) +
           R"json(", "content": {"application/octet-stream": {}}},)json" + std::string(kInternalErrorJson) + "}}";
}

// Built once, on the first call, as function-local statics and handed by reference to each of the
// three tests below. These cases are therefore the one list behind the written form, the
// registration and the collection checks.
const std::vector<OperationCase>& operation_cases() {
    using openapi::Method;
    // Declared before cases so both speech texts exist when the vector is built; they differ only
    // in id and 200 description, which the last test also checks on the operations themselves.
    static const std::string text_to_speech_json = speech_operation_json("text_to_speech", "Audio bytes");
    static const std::string text_to_speech_stream_json =
        speech_operation_json("text_to_speech_stream", "Streamed audio bytes");
    // What each speech collector should append, in this order: the request body schema, then the
    // settings its voice_settings refers to, then the 500 error schema and the detail it refers
    // to.
    static const std::vector<std::string> speech_collected = {"ElevenLabsTtsRequest", "ElevenLabsVoiceSettings",
                                                              "ElevenLabsError", "ElevenLabsErrorDetail"};
    // Each case names the operation type, a label, its path and method, its expected JSON and the
    // schema names its collector should append. Where a schema has references of its own, the
    // nested name comes right after the one that refers to it, as VoicesResponse, ElevenLabsVoice,
    // ElevenLabsVoiceSettings.
    static const std::vector<OperationCase> cases = {
        operation_case<eleven_get_voices_settings_default>("eleven_get_voices_settings_default",
                                                           "/tts/eleven/voices/settings/default", Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_voices_settings_default",
 "responses": {
  "200": {"description": "Default voice settings",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsVoiceSettings"}}}}}}
)json", {"ElevenLabsVoiceSettings"}),
        operation_case<eleven_get_user>("eleven_get_user", "/tts/eleven/user", Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_user",
 "responses": {
  "200": {"description": "Current user info",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/UserInfoResponse"}}}}}}
)json", {"UserInfoResponse", "UserSubscription"}),
        operation_case<eleven_get_user_subscription>("eleven_get_user_subscription", "/tts/eleven/user/subscription",
                                                     Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_user_subscription",
 "responses": {
  "200": {"description": "Current user subscription",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/SubscriptionResponse"}}}}}}
)json", {"SubscriptionResponse"}),
        operation_case<eleven_get_models>("eleven_get_models", "/tts/eleven/models", Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_models",
 "responses": {
  "200": {"description": "Available TTS models",
          "content": {"application/json": {"schema": {"type": "array",
                                                      "items": {"$ref": "#/components/schemas/ElevenLabsModel"}}}}}}}
)json", {"ElevenLabsModel", "ModelLanguage"}),
        operation_case<eleven_get_voices>("eleven_get_voices", "/tts/eleven/voices", Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_voices",
 "responses": {
  "200": {"description": "List of available voices",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/VoicesResponse"}}}},
  "500": {"description": "Internal server error",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsError"}}}}}}
)json", {"VoicesResponse", "ElevenLabsVoice", "ElevenLabsVoiceSettings", "ElevenLabsError", "ElevenLabsErrorDetail"}),
        operation_case<eleven_get_voice_by_id>("eleven_get_voice_by_id", "/tts/eleven/voices/{voice_id}",
                                               Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_voice_by_id",
 "parameters": [{"name": "voice_id", "in": "path", "description": "The voice ID to retrieve", "required": true,
                 "schema": {"type": "string"}}],
 "responses": {
  "200": {"description": "Voice details",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsVoice"}}}},
  "500": {"description": "Internal server error",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsError"}}}}}}
)json", {"ElevenLabsVoice", "ElevenLabsVoiceSettings", "ElevenLabsError", "ElevenLabsErrorDetail"}),
        operation_case<eleven_get_voice_settings>("eleven_get_voice_settings", "/tts/eleven/voices/{voice_id}/settings",
                                                  Method::Get, R"json(
{"tags": ["Alternative API format"], "operationId": "get_voice_settings",
 "parameters": [{"name": "voice_id", "in": "path", "description": "The voice ID", "required": true,
                 "schema": {"type": "string"}}],
 "responses": {
  "200": {"description": "Voice settings",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/ElevenLabsVoiceSettings"}}}}}}
)json", {"ElevenLabsVoiceSettings"}),
        operation_case<eleven_text_to_speech>("eleven_text_to_speech", "/tts/eleven/text-to-speech/{voice_id}",
                                              Method::Post, text_to_speech_json, speech_collected),
        operation_case<eleven_text_to_speech_stream>("eleven_text_to_speech_stream",
                                                     "/tts/eleven/text-to-speech/{voice_id}/stream", Method::Post,
                                                     text_to_speech_stream_json, speech_collected),
    };
    return cases;
}

TEST(ElevenOperations, EachTaggedOperationIsWrittenExactly) {
    // A case dropped from or added to the list fails here, and ASSERT stops the test so the
    // per-case comparison never runs on a list of the wrong length.
    ASSERT_EQ(operation_cases().size(), 9u);
    test_support::expect_operations_written_exactly(operation_cases());
}

// Each operation stands alone in the slot of its method under its own path.
TEST(ElevenOperations, RegisterUnderTheirPathsAndMethods) {
    test_support::expect_operations_registered_alone(operation_cases());
}

TEST(ElevenOperations, CollectorsAppendTheirTypesInOrder) {
    // Compares each collector's appended names with the last argument of its case, order included.
    test_support::expect_operation_collectors_append(operation_cases());
}

// The two speech operations differ in their id and the 200 text only.
TEST(ElevenOperations, SpeechOperationsDifferOnlyInIdAndAudioText) {
    // A local object built from the streamed operation, so the edits below leave the registered
    // operation untouched.
    openapi::Operation streamed = eleven_text_to_speech_stream::operation();
    // Overwrites the fields meant to differ with the plain operation's values; after this, any
    // other difference, such as in parameters, request body or the 500 entry, makes the comparison
    // fail.
    streamed.operationId = "text_to_speech";
    // The 200 entry is read as a Response to reach its description; its octet-stream content is
    // left as it is and must already match.
    streamed.responses.at("200").as<openapi::Response>().description = "Audio bytes";
    EXPECT_EQ(streamed, eleven_text_to_speech::operation());
}

}  // namespace
