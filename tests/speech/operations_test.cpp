// The eleven operations of the speech and characters area as the document
// writes them, tag included, each compared with its JSON text written out by
// hand; and how they share their path items.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "openapi/writers.hpp"
#include "registration.hpp"
#include "speech/character_operations.hpp"
#include "speech/characters.hpp"
#include "speech/expected_speech_json.hpp"
#include "speech/speech_data.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "speech/voices.hpp"
#include "support/cases.hpp"
#include "support/standard_responses.hpp"

namespace {

using namespace developer_api;
using test_support::OperationCase;
using test_support::operation_case;
using test_support::kEmptyResponseJson;
using test_support::kRequestErrorInlineJson;
using test_support::response_set_json;

// This is a compile-time check on all eleven types. A builder that stops meeting OperationSpec
// breaks the build here, before any test runs.
static_assert(OperationSpec<list_voices> && OperationSpec<speaks> && OperationSpec<stop_speaking> &&
              OperationSpec<set_volume> && OperationSpec<get_volume> && OperationSpec<selected_characters> &&
              OperationSpec<start_speech_to_text> && OperationSpec<stop_speech_to_text> &&
              OperationSpec<list_languages> && OperationSpec<get_language> && OperationSpec<set_language>);
// set_volume is left out of this list. Its operation answers with stop_speaking::responses(), as a
// test below checks, so it has no responses() of its own.
static_assert(ResponseSet<list_voices> && ResponseSet<speaks> && ResponseSet<stop_speaking> &&
              ResponseSet<get_volume> && ResponseSet<selected_characters> && ResponseSet<start_speech_to_text> &&
              ResponseSet<stop_speech_to_text> && ResponseSet<list_languages> && ResponseSet<get_language> &&
              ResponseSet<set_language>);

// This builds a required request body that refers to a component schema and carries no
// description. For example, json_body("SetVolumeRequest") yields {"content": {"application/json":
// {"schema": {"$ref": "#/components/schemas/SetVolumeRequest"}}}, "required": true}. The body for
// speaks is written out in full instead, because it has a description.
std::string json_body(std::string_view component) {
    return R"json({"content": {"application/json": {"schema": {"$ref": "#/components/schemas/)json" +
           std::string(component) + R"json("}}}, "required": true})json";
}

// The rows are built once, on the first call, and every test gets the same vector by reference.
// Each row holds the operation id, the path, the method and the full expected JSON of the tagged
// operation.
const std::vector<OperationCase>& operation_cases() {
    using openapi::Method;
    // In each row, the optional second argument to response_set_json lists the extra status codes
    // of that operation, each paired with the inline request error body. Each expected text is
    // glued together from raw literals and helper output, and ends with a "}" that closes the
    // operation object.
    static const std::vector<OperationCase> cases = {
        operation_case<list_voices>("list_voices", "/tts/voices", Method::Get,
         R"json({"tags": ["TTS"], "summary": "List available voices",
                 "description": "Lists all available voices that can be used for Text to Speech.",
                 "operationId": "list_voices", "responses": )json" +
             response_set_json(speech_test::kListVoicesJson) + "}"),
        operation_case<speaks>("speaks", "/tts/speak", Method::Post,
         R"json({"tags": ["TTS"], "summary": "Speak",
                 "description": "Converts the provided text to speech using the voice IDs.\nIf multiple voices are specified the resulting audio will be a blend\nof the voices.\nIf the `play_in_app` flag is set to true, the audio will be played in the Quorvex app and\nnot returned in the response `data` field. Otherwise the audio will be returned as base64 encoded\nmp3 data.",
                 "operationId": "speaks",
                 "requestBody": {"description": "Text to speech request with voice configuration",
                                 "content": {"application/json": {"schema": {"$ref": "#/components/schemas/SingleTextToSpeechRequest"}}},
                                 "required": true},
                 "responses": )json" +
             response_set_json(speech_test::speech_data_response_json(),
                               {{"400", kRequestErrorInlineJson}, {"404", kRequestErrorInlineJson}}) +
             "}"),
        operation_case<stop_speaking>("stop_speaking", "/tts/stop", Method::Post,
         R"json({"tags": ["TTS"], "summary": "Stop speaking",
                 "description": "Stops the current text to speech playback in the Quorvex App.",
                 "operationId": "stop_speaking", "responses": )json" +
             response_set_json(kEmptyResponseJson) + "}"),
        operation_case<set_volume>("set_volume", "/tts/volume", Method::Post,
         R"json({"tags": ["TTS"], "summary": "Set volume",
                 "description": "Sets the audio volume of the Quorvex App. Volume must be between 0 and 1 inclusive.",
                 "operationId": "set_volume", "requestBody": )json" +
             json_body("SetVolumeRequest") + R"json(, "responses": )json" +
             response_set_json(kEmptyResponseJson) + "}"),
        operation_case<get_volume>("get_volume", "/tts/volume", Method::Get,
         R"json({"tags": ["TTS"], "summary": "Get volume",
                 "description": "Gets the current audio volume of the Quorvex App.",
                 "operationId": "get_volume", "responses": )json" +
             response_set_json(speech_test::kVolumeDataJson) + "}"),
        operation_case<selected_characters>("selected_characters", "/selected_characters", Method::Get,
         R"json({"tags": ["System"], "summary": "Get selected characters",
                 "description": "Returns the list of selected characters that the user has chosen in the Quorvex App.",
                 "operationId": "selected_characters", "responses": )json" +
             response_set_json(speech_test::kCharactersJson, {{"404", kRequestErrorInlineJson}}) + "}"),
        operation_case<start_speech_to_text>("start_speech_to_text", "/stt/start", Method::Post,
         R"json({"tags": ["STT"], "summary": "Start speech to text",
                 "description": "Starts the speech to text recognition. The app records the microphone and\nreturns the recognized text when the stop endpoint is called.\n\nThe call answers once the microphone is recording, so what is said after\nthe response is not lost. If recording cannot start, the answer has a\n`message` that says why.\n\nIf the stop endpoint is not called within the timeout, recording ends\nthere and the text is kept for one minute: a call to the stop endpoint in\nthat time returns it. Starting again discards a text that was never\ncollected.\n\nPass `keyterms` to favour names the recognition would otherwise miss.",
                 "operationId": "start_speech_to_text", "requestBody": )json" +
             json_body("StartSpeechToTextRequest") + R"json(, "responses": )json" +
             response_set_json(kEmptyResponseJson,
                               {{"409", kRequestErrorInlineJson}, {"503", kRequestErrorInlineJson}}) +
             "}"),
        operation_case<stop_speech_to_text>("stop_speech_to_text", "/stt/stop", Method::Post,
         R"json({"tags": ["STT"], "summary": "Stop speech to text",
                 "description": "Stops the speech to text recognition and returns the recognized text.\n\nThe text is punctuated and capitalised, and numbers are written as digits.\nRecording goes on for a quarter of a second after the call, so the end of\nthe last word is not cut off.\n\nThe usage is charged for the time recorded. If the recording could not be\ntranscribed, the answer has a `message` instead of a `text`, and nothing\nis charged.",
                 "operationId": "stop_speech_to_text", "responses": )json" +
             response_set_json(speech_test::kStopSpeechToTextDataJson,
                               {{"404", kRequestErrorInlineJson}, {"503", kRequestErrorInlineJson}}) +
             "}"),
        operation_case<list_languages>("list_languages", "/stt/languages", Method::Get,
         R"json({"tags": ["STT"], "summary": "List available languages for speech to text",
                 "description": "Returns a list of languages that can be used for speech to text recognition.",
                 "operationId": "list_languages", "responses": )json" +
             response_set_json(speech_test::kLanguagesJson) + "}"),
        operation_case<get_language>("get_language", "/stt/language", Method::Get,
         R"json({"tags": ["STT"], "summary": "Get current speech to text language",
                 "description": "Returns the language currently set for speech to text recognition.",
                 "operationId": "get_language", "responses": )json" +
             response_set_json(speech_test::kLanguageJson) + "}"),
        operation_case<set_language>("set_language", "/stt/language", Method::Post,
         R"json({"tags": ["STT"], "summary": "Set speech to text language",
                 "description": "Sets the language for speech to text recognition. Use the list_languages\nendpoint to get a list of available language codes.",
                 "operationId": "set_language", "requestBody": )json" +
             json_body("SetLanguageRequest") + R"json(, "responses": )json" +
             response_set_json(kEmptyResponseJson, {{"400", kRequestErrorInlineJson}}) + "}"),
    };
    // The return hands back a reference to the function-local static, so the rows are never
    // rebuilt.
    return cases;
}

// The builders set no tag of their own (the registration appends the one
// tag) and build equal operations on every call; each row is named by its
// operation id.
TEST(SpeechOperations, EachTaggedOperationIsWrittenExactly) {
    // Asserting the count first stops the test if a row was dropped. The static_assert above names
    // the same eleven types.
    ASSERT_EQ(operation_cases().size(), 11u);
    // The shared helper compares every row against its expected JSON.
    test_support::expect_operations_written_exactly(operation_cases());
    for (const OperationCase& c : operation_cases()) {
        SCOPED_TRACE(std::string(c.name));
        // This check ties each row's name to the operationId the tagged operation actually
        // carries, so a mislabelled row cannot pass unnoticed.
        EXPECT_EQ(c.tagged().operationId, c.name);
    }
}

TEST(SpeechOperations, BuildersWriteNoParameters) {
    for (const OperationCase& c : operation_cases()) {
        SCOPED_TRACE(std::string(c.name));
        // The check is on has_value, so even an empty parameter list written by a builder would
        // fail here.
        EXPECT_FALSE(c.build().parameters.has_value());
    }
}

// Each operation, registered on its own, stands alone in the slot of its
// method under its own path.
TEST(SpeechOperations, RegisterUnderTheirPathsAndMethods) {
    // The shared helper registers each row on its own and checks the result.
    test_support::expect_operations_registered_alone(operation_cases());
}

// size() counts the bytes of the std::string, so each line feed counts as one byte. A change of a
// single character in the text shows up as a mismatch.
TEST(SpeechOperations, DescriptionsHoldTheirExactLength) {
    EXPECT_EQ(speaks::operation().description->size(), 339u);
    EXPECT_EQ(start_speech_to_text::operation().description->size(), 599u);
    EXPECT_EQ(stop_speech_to_text::operation().description->size(), 409u);
    EXPECT_EQ(set_language::operation().description->size(), 124u);
}

TEST(SpeechOperations, SettingTheVolumeAnswersAsStoppingSpeech) {
    // set_volume takes over the very response set that stop_speaking builds, rather than a copy
    // written out separately.
    EXPECT_EQ(set_volume::operation().responses, stop_speaking::responses());
    // The same set appears unchanged inside stop_speaking's own operation.
    EXPECT_EQ(stop_speaking::operation().responses, stop_speaking::responses());
}

// Each set embeds its named response as its 200, not a reference to it.
TEST(SpeechOperations, SetsEmbedTheirNamedResponses) {
    // at() throws std::out_of_range when a set has no "200" entry, and gtest reports that throw as
    // a failure of this test.
    EXPECT_EQ(list_voices::responses().at("200"), ListVoices::response().response);
    EXPECT_EQ(speaks::responses().at("200"), SingleTextToSpeechData::response().response);
    EXPECT_EQ(get_volume::responses().at("200"), VolumeData::response().response);
    EXPECT_EQ(selected_characters::responses().at("200"), Characters::response().response);
    EXPECT_EQ(stop_speech_to_text::responses().at("200"), StopSpeechToTextData::response().response);
    EXPECT_EQ(list_languages::responses().at("200"), Languages::response().response);
    EXPECT_EQ(get_language::responses().at("200"), Language::response().response);
}

// All four registrations go into one Paths. Only two items may result, so a second operation on an
// existing path has to join that item rather than replace it.
TEST(SpeechOperations, GetAndPostOnOnePathShareOnePathItem) {
    openapi::Paths paths;
    // On /tts/volume the post is registered before the get, while on /stt/language the get comes
    // first. Together they cover both orders.
    register_path<set_volume>(paths);
    register_path<get_volume>(paths);
    register_path<get_language>(paths);
    register_path<set_language>(paths);
    ASSERT_EQ(paths.items.size(), 2u);
    // Structured bindings unpack each tuple of C strings, and EXPECT_EQ compares them with the
    // stored operation ids.
    for (const auto& [path, get_id, post_id] :
         {std::tuple{"/tts/volume", "get_volume", "set_volume"}, std::tuple{"/stt/language", "get_language", "set_language"}}) {
        SCOPED_TRACE(path);
        const openapi::PathItem& item = paths.items.at(path);
        // The assert guards the two dereferences below, so an empty slot fails here instead of
        // reaching undefined behaviour.
        ASSERT_TRUE(item.get && item.post);
        EXPECT_EQ(item.get->operationId, get_id);
        EXPECT_EQ(item.post->operationId, post_id);
        // The unused method slots of the item stay empty.
        EXPECT_FALSE(item.put || item.delete_);
    }
    // The path item writes get before post, whatever the registration order.
    openapi::Document document;
    // The document takes a copy of the paths, which is then written out as YAML.
    document.paths = paths;
    const std::string yaml_text = openapi::to_yaml(document);
    // set_volume was registered before get_volume, so this order can only come from how the path
    // item writes its slots.
    EXPECT_LT(yaml_text.find("operationId: get_volume"), yaml_text.find("operationId: set_volume"));
}

}  // namespace
