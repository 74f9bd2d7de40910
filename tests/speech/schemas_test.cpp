// The component schemas of the speech and characters area, their collectors
// and their named responses, each compared with its JSON text written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "openapi/writers.hpp"
#include "speech/characters.hpp"
#include "speech/expected_speech_json.hpp"
#include "speech/languages.hpp"
#include "speech/speech_data.hpp"
#include "speech/speech_request.hpp"
#include "speech/speech_to_text.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "speech/voices.hpp"
#include "speech/volume.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

using test_support::SchemaCase;
using test_support::schema_case;

// The fourteen rows are built once and shared by the written-exactly test and the collectors test.
// The collectors test passes them on through schemas_by_name.
const std::vector<SchemaCase>& schema_cases() {
    // Optional members of SingleTextToSpeechRequest and Character are expected as a oneOf of a
    // null type and a $ref, and any description sits beside the $ref. A list that may be absent is
    // written as a type array with "null" instead.
    static const std::vector<SchemaCase> cases = {
        schema_case<Voice>("Voice", R"json(
{"type": "object", "description": "Voice object\n\nRepresents a single voice that can be used for Text to Speech",
 "required": ["id", "name", "language", "gender"],
 "properties": {
  "gender": {"type": "string", "description": "Gender"},
  "id": {"type": "string", "description": "ID\n\nThis ID can be used to select the voice for the Text to Speech API"},
  "language": {"type": "string", "description": "Language"},
  "name": {"type": "string", "description": "Name"}}}
)json"),
        schema_case<VoiceGender>("VoiceGender", R"json(
{"type": "string", "description": "Voice gender enum", "enum": ["male", "female", "other"]}
)json"),
        schema_case<VoiceLanguage>("VoiceLanguage", R"json(
{"type": "string", "description": "Voice language enum",
 "enum": ["en_US", "en_GB", "ja_JP", "zh_CN", "es_ES", "fr_FR", "hi_IN", "it_IT", "pt_BR"]}
)json"),
        schema_case<AudioFormat>("AudioFormat", R"json(
{"type": "string", "enum": ["mp3", "opus", "flac", "wav", "pcm", "ogg"]}
)json"),
        schema_case<AdvancedVoice>("AdvancedVoice", R"json(
{"type": "object",
 "description": "Voice style instructions. Support is PER-PROVIDER — the effect depends on\nwhich TTS config synthesized the request, and on which provider the\nfallback chain actually landed on.",
 "properties": {"instructions": {"type": ["string", "null"],
   "description": "Free-form description of delivery, e.g. \"British accent, lower pitch\".\nMerged with any server-side voice presets, these taking precedence.\n\nPer-provider support:\n- `openai`, `gemini`, `fishaudio`, `elevenlabs-pro` — carried verbatim\n- `elevenlabs-flash`, `inworld-mini`, `inworld-max` — approximated onto\n  the provider's own controls, or reported unmapped if nothing applies\n- `kokoro` — no style channel; dropped\n\nInstructions are never a synthesis error: a provider that cannot carry\nthem still returns audio."}}}
)json"),
        schema_case<SingleTextToSpeechRequest>("SingleTextToSpeechRequest", R"json(
{"type": "object", "description": "Single Text to Speech Request", "required": ["text", "play_in_app", "speed"],
 "properties": {
  "advanced_voice": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/AdvancedVoice",
                                                  "description": "Advanced voice configuration for enhanced control"}]},
  "audio_format": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/AudioFormat",
                                                "description": "Audio format of the returned speech"}]},
  "play_in_app": {"type": "boolean",
                  "description": "Play in audio in app and don't return the data in response.\nThis is useful for playing audio in the Quorvex app.\nIf set to false, the audio will be returned as base64 encoded mp3 data."},
  "speed": {"type": "number", "format": "double", "description": "Speed of the speech", "maximum": 4, "minimum": 0.25},
  "text": {"type": "string", "description": "Text to convert to speech"},
  "voice_gender": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/VoiceGender",
                                                "description": "Gender of the voice"}]},
  "voice_ids": {"type": ["array", "null"], "items": {"type": "string"}, "description": "Voice IDs to use"},
  "voice_language": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/VoiceLanguage",
                                                  "description": "Language of the voice"}]}},
 "example": )json" + std::string(speech_test::kSpeechRequestExampleJson) + "}"),
        schema_case<SingleTextToSpeechData>("SingleTextToSpeechData", std::string(speech_test::kSpeechDataSchemaJson)),
        schema_case<CharacterMinecraftMeta>("CharacterMinecraftMeta", R"json(
{"type": "object", "required": ["skin_url"], "properties": {"skin_url": {"type": "string"}}}
)json"),
        schema_case<CharacterMeta>("CharacterMeta", R"json(
{"oneOf": [{"allOf": [{"$ref": "#/components/schemas/CharacterMinecraftMeta"},
                      {"type": "object", "required": ["type"],
                       "properties": {"type": {"type": "string", "enum": ["Minecraft"]}}}]}]}
)json"),
        schema_case<Character>("Character", R"json(
{"type": "object", "required": ["id", "name", "short_name", "greeting", "description", "voice_ids"],
 "properties": {
  "description": {"type": "string"},
  "greeting": {"type": "string"},
  "id": {"type": "string"},
  "meta": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/CharacterMeta"}]},
  "name": {"type": "string"},
  "short_name": {"type": "string"},
  "voice_ids": {"type": "array", "items": {"type": "string"}}},
 "examples": [)json" + speech_test::character_example_json() + "]}"),
        schema_case<StartSpeechToTextRequest>("StartSpeechToTextRequest", R"json(
{"type": "object", "required": ["timeout"],
 "properties": {
  "keyterms": {"type": "array", "items": {"type": "string"},
               "description": "Names and uncommon words to favour in this recording, such as character\nand place names. One term per entry; a term may be several words.\n\nUp to 50 terms of up to 64 characters each. The list is also cut at a\ntotal size: about 1200 characters of Latin text, and about 300 in other\nscripts. Whatever goes over a limit is ignored, not refused. Not used\nwhen the speech language is Chinese or Thai.\n\nThe transcription service keeps these terms in its usage records, so\ndo not put personal data in them."},
  "timeout": {"type": "number", "format": "double",
              "description": "Timeout in seconds. If it passes before the stop endpoint is called,\nrecording ends and the text is kept for a minute, for the next call to\nthe stop endpoint.",
              "maximum": 60, "minimum": 3}},
 "examples": [{"keyterms": ["Lydia", "Dragon Bridge"], "timeout": 30.0}]}
)json"),
        schema_case<SetVolumeRequest>("SetVolumeRequest", R"json(
{"type": "object", "description": "Set volume request", "required": ["volume"],
 "properties": {"volume": {"type": "number", "format": "float", "description": "Volume level between 0 and 1",
                           "maximum": 2, "minimum": 0}},
 "examples": [{"volume": 0.699999988079071}]}
)json"),
        schema_case<LanguageInfo>("LanguageInfo", R"json(
{"type": "object", "required": ["name", "code"],
 "properties": {"code": {"type": "string", "description": "The language code (e.g. \"en-US\")"},
                "name": {"type": "string", "description": "The language name (e.g. \"English (US)\")"}}}
)json"),
        schema_case<SetLanguageRequest>("SetLanguageRequest", R"json(
{"type": "object", "required": ["code"],
 "properties": {"code": {"type": "string", "description": "Language code to set as the user's language",
                         "example": "en-US"}}}
)json"),
    };
    // The return hands back a reference to the function-local static, so the rows are never
    // rebuilt.
    return cases;
}

// The cases are counted first so that a dropped row is caught even though every remaining row
// still matches.
TEST(SpeechSchemas, EachComponentIsWrittenExactly) {
    // Fourteen matches the number of rows in schema_cases().
    ASSERT_EQ(schema_cases().size(), 14u);
    // Also: two calls build equal schemas.
    test_support::expect_schemas_written_exactly(schema_cases());
}

// The long texts keep their exact length, em dashes and line feeds included,
// and the bounds are held as floating numbers although they are written
// without a fractional part.
TEST(SpeechSchemas, LongTextsAndFloatingBoundsAreHeldExactly) {
    // The schema is held in a named local because as<ObjectSchema>() is bound to a reference.
    // Calling it on the temporary from schema() would leave that reference dangling once the
    // statement ends.
    const openapi::Schema advanced_schema = AdvancedVoice::schema();
    const auto& advanced = advanced_schema.as<openapi::ObjectSchema>();
    // This is a byte count of the UTF-8 text, so the em dash counts as three bytes.
    EXPECT_EQ(advanced.description->size(), 178u);
    // The property is read as an ObjectSchema even though its JSON type is string or null, so this
    // one schema type holds both kinds.
    EXPECT_EQ(advanced.properties.at("instructions").as<openapi::ObjectSchema>().description->size(), 518u);
    // AdvancedVoice writes no "required" key, and the held list is empty to match.
    EXPECT_TRUE(advanced.required.empty());

    const openapi::Schema request_schema = SingleTextToSpeechRequest::schema();
    const auto& request = request_schema.as<openapi::ObjectSchema>();
    // The description of play_in_app is checked by byte length in the same way.
    EXPECT_EQ(request.properties.at("play_in_app").as<openapi::ObjectSchema>().description->size(), 184u);
    const auto& speed = request.properties.at("speed").as<openapi::ObjectSchema>();
    // The JSON text shows 4, but the held value has to equal Number(4.0), a floating value.
    EXPECT_EQ(speed.maximum, openapi::Number(4.0));
    // The lower bound 0.25 is held as a floating value as well.
    EXPECT_EQ(speed.minimum, openapi::Number(0.25));

    const openapi::Schema volume_schema = SetVolumeRequest::schema();
    // Each at() throws if the property is missing, which fails the test.
    const auto& volume = volume_schema.as<openapi::ObjectSchema>().properties.at("volume").as<openapi::ObjectSchema>();
    // The upper bound of volume is written without a fraction but held as Number(2.0).
    EXPECT_EQ(volume.maximum, openapi::Number(2.0));
    // Its lower bound is held as Number(0.0).
    EXPECT_EQ(volume.minimum, openapi::Number(0.0));

    // The timeout bounds of StartSpeechToTextRequest are checked the same way.
    const openapi::Schema start_schema = StartSpeechToTextRequest::schema();
    const auto& timeout = start_schema.as<openapi::ObjectSchema>().properties.at("timeout").as<openapi::ObjectSchema>();
    // The maximum is held as Number(60.0) although it is written as 60.
    EXPECT_EQ(timeout.maximum, openapi::Number(60.0));
    // The minimum is held as Number(3.0) although it is written as 3.
    EXPECT_EQ(timeout.minimum, openapi::Number(3.0));
}

TEST(SpeechSchemas, EmDashesStayRawInBothForms) {
    const openapi::Schema schema = AdvancedVoice::schema();
    // The universal character name becomes the dash character itself in the narrow literal. Both
    // finds then succeed only if neither writer turns the dash into an escape sequence.
    const std::string dash_text = "PER-PROVIDER \u2014 the effect";
    EXPECT_NE(openapi::to_json(schema).find(dash_text), std::string::npos);
    EXPECT_NE(openapi::to_yaml(schema).find(dash_text), std::string::npos);
}

// ---------------------------------------------------------------------------
// Collectors

TEST(SpeechCollectors, AppendTheirPairsInDeclarationOrderThenRecurse) {
    // Each row gives a collector and the schema names it must append, in order. The rows for
    // speaks and Character show the pattern: the type's own dependencies come first, then those
    // the dependencies bring in. Types with no dependencies must append nothing.
    const std::vector<test_support::CollectorCase> cases = {
        {"SingleTextToSpeechRequest", &SingleTextToSpeechRequest::collect_schemas,
         {"AudioFormat", "VoiceGender", "VoiceLanguage", "AdvancedVoice"}},
        {"CharacterMeta", &CharacterMeta::collect_schemas, {"CharacterMinecraftMeta"}},
        {"Character", &Character::collect_schemas, {"CharacterMeta", "CharacterMinecraftMeta"}},
        {"speaks", &speaks::collect_schemas,
         {"SingleTextToSpeechRequest", "AudioFormat", "VoiceGender", "VoiceLanguage", "AdvancedVoice"}},
        {"set_volume", &set_volume::collect_schemas, {"SetVolumeRequest"}},
        {"start_speech_to_text", &start_speech_to_text::collect_schemas, {"StartSpeechToTextRequest"}},
        {"set_language", &set_language::collect_schemas, {"SetLanguageRequest"}},
        {"Voice", &Voice::collect_schemas, {}},
        {"VoiceGender", &VoiceGender::collect_schemas, {}},
        {"VoiceLanguage", &VoiceLanguage::collect_schemas, {}},
        {"AudioFormat", &AudioFormat::collect_schemas, {}},
        {"AdvancedVoice", &AdvancedVoice::collect_schemas, {}},
        {"SingleTextToSpeechData", &SingleTextToSpeechData::collect_schemas, {}},
        {"CharacterMinecraftMeta", &CharacterMinecraftMeta::collect_schemas, {}},
        {"StartSpeechToTextRequest", &StartSpeechToTextRequest::collect_schemas, {}},
        {"SetVolumeRequest", &SetVolumeRequest::collect_schemas, {}},
        {"LanguageInfo", &LanguageInfo::collect_schemas, {}},
        {"SetLanguageRequest", &SetLanguageRequest::collect_schemas, {}},
    };

    // The schemas of the cases above are passed on by name, so the helper has the expected schema
    // for each collected name at hand.
    test_support::expect_collectors_give(cases, test_support::schemas_by_name(schema_cases()));
}

// ---------------------------------------------------------------------------
// Named responses

TEST(SpeechNamedResponses, EachIsWrittenExactlyUnderItsName) {
    // This row pairs a name with a pointer to the static response builder and the expected text.
    struct ResponseCase {
        std::string_view name;
        NamedResponse (*build)();
        std::string expected_json;
    };
    const std::vector<ResponseCase> cases = {
        {"ListVoices", &ListVoices::response, std::string(speech_test::kListVoicesJson)},
        {"SingleTextToSpeechData", &SingleTextToSpeechData::response, speech_test::speech_data_response_json()},
        {"Characters", &Characters::response, std::string(speech_test::kCharactersJson)},
        {"StopSpeechToTextData", &StopSpeechToTextData::response, std::string(speech_test::kStopSpeechToTextDataJson)},
        {"VolumeData", &VolumeData::response, std::string(speech_test::kVolumeDataJson)},
        {"Languages", &Languages::response, std::string(speech_test::kLanguagesJson)},
        {"Language", &Language::response, std::string(speech_test::kLanguageJson)},
    };
    // Each response is checked three ways: its name, its written JSON and its equality with a
    // second build.
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        // The first build is kept so that its name and JSON can be checked against the row.
        const NamedResponse named = c.build();
        EXPECT_EQ(named.name, c.name);
        // compact is applied to both sides, so the hand-written layout, with its spacing and line
        // feeds, plays no part in the comparison.
        EXPECT_EQ(compact(openapi::to_json(named.response)), compact(c.expected_json));
        // Building twice must give equal responses.
        EXPECT_EQ(named.response, c.build().response);
    }
}

}  // namespace
