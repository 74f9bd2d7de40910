// The conversions of the area's typed values into JSON values: which absent
// fields are written as null and which are left out, the widened
// single-precision volume, and the example values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "openapi/writers.hpp"
#include "speech/characters.hpp"
#include "speech/expected_speech_json.hpp"
#include "speech/speech_request.hpp"
#include "speech/speech_to_text.hpp"
#include "speech/volume.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// Fails the build, rather than a test, if any listed type stops satisfying JsonExample.
static_assert(JsonExample<VoiceGender> && JsonExample<VoiceLanguage> && JsonExample<AudioFormat> &&
              JsonExample<AdvancedVoice> && JsonExample<SingleTextToSpeechRequest> && JsonExample<SetVolumeRequest> &&
              JsonExample<VolumeData> && JsonExample<CharacterMeta> && JsonExample<Character> &&
              JsonExample<StartSpeechToTextRequest> && JsonExample<StopSpeechToTextData>);
// The same compile-time check for the types used as responses.
static_assert(ResponseType<VolumeData> && ResponseType<StopSpeechToTextData> && ResponseType<Characters>);

// Converts through to_json_value and to_json; this result and each expected text both go through
// compact, so they are compared in the same form.
std::string json_of(const JsonExample auto& value) { return compact(openapi::to_json(value.to_json_value())); }

// Every variant of the three enumerations must convert to a JSON string equal to its own name.
TEST(SpeechConversion, EveryEnumerationVariantIsWrittenAsItsText) {
    const std::vector<std::pair<VoiceGender, const char*>> genders = {
        {VoiceGender::male, "male"}, {VoiceGender::female, "female"}, {VoiceGender::other, "other"}};
    for (const auto& [variant, text] : genders) EXPECT_EQ(variant.to_json_value(), openapi::JsonValue(text)) << text;

    const std::vector<std::pair<VoiceLanguage, const char*>> languages = {
        {VoiceLanguage::en_US, "en_US"}, {VoiceLanguage::en_GB, "en_GB"}, {VoiceLanguage::ja_JP, "ja_JP"},
        {VoiceLanguage::zh_CN, "zh_CN"}, {VoiceLanguage::es_ES, "es_ES"}, {VoiceLanguage::fr_FR, "fr_FR"},
        {VoiceLanguage::hi_IN, "hi_IN"}, {VoiceLanguage::it_IT, "it_IT"}, {VoiceLanguage::pt_BR, "pt_BR"}};
    for (const auto& [variant, text] : languages) EXPECT_EQ(variant.to_json_value(), openapi::JsonValue(text)) << text;

    const std::vector<std::pair<AudioFormat, const char*>> formats = {
        {AudioFormat::mp3, "mp3"}, {AudioFormat::opus, "opus"}, {AudioFormat::flac, "flac"},
        {AudioFormat::wav, "wav"}, {AudioFormat::pcm, "pcm"},   {AudioFormat::ogg, "ogg"}};
    for (const auto& [variant, text] : formats) EXPECT_EQ(variant.to_json_value(), openapi::JsonValue(text)) << text;
}

// Unset optional fields come out as null, advanced_voice alone is left out when unset, and an
// empty voice list stays '[]'.
TEST(SpeechConversion, SpeechRequestWritesAbsentFieldsAsNullButLeavesOutAdvancedVoice) {
    struct Case {
        const char* what;
        SingleTextToSpeechRequest request;
        const char* expected;
    };
    // In the third case a NaN speed is written as null, since JSON has no NaN.
    const std::vector<Case> cases = {
        {"only the required fields", {.text = "Hi", .play_in_app = false, .speed = 1.5},
         R"({"audio_format": null, "play_in_app": false, "speed": 1.5, "text": "Hi", "voice_gender": null,
             "voice_ids": null, "voice_language": null})"},
        {"an empty voice list and instructions left out",
         {.text = "", .voice_ids = std::vector<std::string>{}, .play_in_app = true, .speed = 0.25,
          .advanced_voice = AdvancedVoice{}},
         R"({"advanced_voice": {}, "audio_format": null, "play_in_app": true, "speed": 0.25, "text": "",
             "voice_gender": null, "voice_ids": [], "voice_language": null})"},
        {"a speed that is not finite",
         {.text = "x", .play_in_app = true, .speed = std::numeric_limits<double>::quiet_NaN(),
          .audio_format = AudioFormat::ogg, .voice_gender = VoiceGender::other, .voice_language = VoiceLanguage::pt_BR},
         R"({"audio_format": "ogg", "play_in_app": true, "speed": null, "text": "x", "voice_gender": "other",
             "voice_ids": null, "voice_language": "pt_BR"})"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure inside this iteration.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(json_of(c.request), compact(c.expected));
    }
}

// The volume is a float; widening it to double keeps the float's exact value, so kExampleVolume
// comes out as 0.699999988079071 and not 0.7. Whole values keep '.0' and infinity is written as
// null.
TEST(SpeechConversion, VolumeIsWidenedFromSinglePrecision) {
    struct Case {
        float volume;
        const char* written;
    };
    const std::vector<Case> cases = {
        {kExampleVolume, "0.699999988079071"},
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string expected = compact(std::string(R"({"volume": )") + c.written + "}");
        // The request and the response type must convert the same value to the same member.
        EXPECT_EQ(json_of(SetVolumeRequest{c.volume}), expected);
        EXPECT_EQ(json_of(VolumeData{c.volume}), expected);
    }
}

// A default keyterm list is left out while a filled one keeps its order, "b" before "a"; a
// minus-infinite timeout is written as null, and an empty text stays an empty string.
TEST(SpeechConversion, StartRequestLeavesOutAnEmptyKeytermList) {
    EXPECT_EQ(json_of(StartSpeechToTextRequest{.timeout = 30.0}), compact(R"({"timeout": 30.0})"));
    EXPECT_EQ(json_of(StartSpeechToTextRequest{.timeout = 3.5, .keyterms = {"b", "a"}}),
              compact(R"({"keyterms": ["b", "a"], "timeout": 3.5})"));
    EXPECT_EQ(json_of(StartSpeechToTextRequest{.timeout = -std::numeric_limits<double>::infinity()}),
              compact(R"({"timeout": null})"));
    EXPECT_EQ(json_of(StopSpeechToTextData{""}), compact(R"({"text": ""})"));
}

TEST(SpeechConversion, CharacterWritesAnAbsentMetaAsNullAndMetaAsOneTaggedObject) {
    // Unset meta becomes null and the unset voice list '[]'.
    const Character bare{.id = "i", .name = "n", .short_name = "s", .greeting = "g", .description = "d"};
    EXPECT_EQ(json_of(bare), compact(R"({"description": "d", "greeting": "g", "id": "i", "meta": null, "name": "n",
                                          "short_name": "s", "voice_ids": []})"));
    // The meta variant is written as one object: its own field plus a 'type' member naming the
    // variant.
    const CharacterMeta meta(CharacterMinecraftMeta{"https://skins.example/a.png"});
    EXPECT_EQ(json_of(meta), compact(R"({"skin_url": "https://skins.example/a.png", "type": "Minecraft"})"));
}

// The examples are built anew where they are used and convert to the texts
// that the schemas and responses show.
TEST(SpeechExamples, ConvertAsGiven) {
    // Each built example must match the text constant the tests share.
    EXPECT_EQ(json_of(SingleTextToSpeechRequest::example()), compact(speech_test::kSpeechRequestExampleJson));
    EXPECT_EQ(json_of(Character::example()), compact(speech_test::character_example_json()));
    EXPECT_EQ(json_of(StartSpeechToTextRequest::example()),
              compact(R"({"keyterms": ["Lydia", "Dragon Bridge"], "timeout": 30.0})"));
}

// The example character's skin is a PNG address on a host reserved for examples.
TEST(SpeechExamples, SkinAddressIsAnExamplePng) {
    // The constant must equal the shared expected text before its parts are checked.
    EXPECT_EQ(kExampleSkinUrl, speech_test::kExampleSkinUrlText);
    EXPECT_TRUE(kExampleSkinUrl.starts_with("https://"));
    const std::string_view after_scheme = kExampleSkinUrl.substr(8);
    const std::string_view host = after_scheme.substr(0, after_scheme.find('/'));
    EXPECT_TRUE(host.ends_with(".example")) << host;
    EXPECT_TRUE(kExampleSkinUrl.ends_with(".png"));
}

}  // namespace
