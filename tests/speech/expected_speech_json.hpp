// Expected JSON texts of the speech and characters area that several tests
// share, written out by hand from the descriptions of the schemas and the
// named responses.
#pragma once

#include <string>
#include <string_view>

namespace speech_test {

// The example request of the speak operation.
inline constexpr std::string_view kSpeechRequestExampleJson = R"json(
{"advanced_voice": {"instructions": "Speak with a cheerful and energetic tone"}, "audio_format": "mp3",
 "play_in_app": true, "speed": 1.0, "text": "Hello, how are you doing today?", "voice_gender": "female",
 "voice_ids": ["01955d76-ed5b-73e0-a88d-cbeb3c5b499d"], "voice_language": "en_US"}
)json";

// Both the SingleTextToSpeechData component case and speech_data_response_json use this one text,
// so a change here moves both expectations together.
inline constexpr std::string_view kSpeechDataSchemaJson = R"json(
{"type": "object", "description": "Single Text to Speech Data", "required": ["data"],
 "properties": {"data": {"type": "string", "description": "Base64 encoded audio data"}}}
)json";

// The skin address chosen for the example character.
inline constexpr std::string_view kExampleSkinUrlText = "https://quorvex.example/skins/chloe.png";

// The skin address is spliced in from kExampleSkinUrlText between two raw literals, so the result
// has to be a std::string built at run time rather than a constexpr view. The Character schema
// case wraps it as the single element of its "examples" array.
inline std::string character_example_json() {
    // The keys are written in sorted order, as in every expected text here.
    return R"json({"description": "Chloe is a friendly assistant who loves to help you.", "greeting": "Hiya!",
        "id": "01956752-e94b-7a55-b9d9-249858e817dd",
        "meta": {"skin_url": ")json" +
           std::string(kExampleSkinUrlText) + R"json(", "type": "Minecraft"},
        "name": "Chloe Awesome", "short_name": "Chloe", "voice_ids": ["01955d76-ed5b-73e0-a88d-cbeb3c5b499d"]})json";
}

// The named responses, as every response set embeds them.
inline constexpr std::string_view kListVoicesJson = R"json(
{"description": "List Voices Response\n\nResponse for the List Voices endpoint",
 "content": {"application/json": {"schema": {
   "type": "object", "description": "List Voices Response\n\nResponse for the List Voices endpoint",
   "required": ["voices"],
   "properties": {"voices": {"type": "array", "items": {"$ref": "#/components/schemas/Voice"},
                             "description": "List of available voices"}}}}}}
)json";

// The response repeats the schema's description at its own level and embeds the shared schema text
// inline; the closing "}}}" closes the application/json entry, the content object and the response
// object, in that order.
inline std::string speech_data_response_json() {
    return R"json({"description": "Single Text to Speech Data", "content": {"application/json": {"schema": )json" +
           std::string(kSpeechDataSchemaJson) + "}}}";
}

// The schema is written inline, with only the array items referring to the Character component.
inline constexpr std::string_view kCharactersJson = R"json(
{"description": "", "content": {"application/json": {"schema": {
   "type": "object", "required": ["characters"],
   "properties": {"characters": {"type": "array", "items": {"$ref": "#/components/schemas/Character"}}}}}}}
)json";

// The example sits beside the schema at the media type level, not inside the schema.
inline constexpr std::string_view kStopSpeechToTextDataJson = R"json(
{"description": "", "content": {"application/json": {
   "schema": {"type": "object", "required": ["text"],
              "properties": {"text": {"type": "string",
                                      "description": "Recognized text, punctuated. Empty when nothing was said."}}},
   "example": {"text": "Hi, can you hear me?"}}}}
)json";

// The example digits are the float 0.7 widened to double. Because the property's format is float,
// the writer has to print this widened value.
inline constexpr std::string_view kVolumeDataJson = R"json(
{"description": "Volume data", "content": {"application/json": {
   "schema": {"type": "object", "description": "Volume data", "required": ["volume"],
              "properties": {"volume": {"type": "number", "format": "float",
                                        "description": "Current volume level between 0 and 1"}}},
   "example": {"volume": 0.699999988079071}}}}
)json";

// This follows the same shape as kCharactersJson, but the array carries its own description and
// its items refer to LanguageInfo.
inline constexpr std::string_view kLanguagesJson = R"json(
{"description": "", "content": {"application/json": {"schema": {
   "type": "object", "required": ["languages"],
   "properties": {"languages": {"type": "array", "items": {"$ref": "#/components/schemas/LanguageInfo"},
                                "description": "List of available languages for speech to text"}}}}}}
)json";

// Unlike LanguageInfo, this schema lists "code" before "name" in "required".
inline constexpr std::string_view kLanguageJson = R"json(
{"description": "", "content": {"application/json": {"schema": {
   "type": "object", "required": ["code", "name"],
   "properties": {"code": {"type": "string", "description": "The current language code"},
                  "name": {"type": "string", "description": "The current language name"}}}}}}
)json";

}  // namespace speech_test
