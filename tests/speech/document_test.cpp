// The speech and characters area as the assembled document carries it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "speech/character_operations.hpp"
#include "speech/characters.hpp"
#include "speech/languages.hpp"
#include "speech/speech_data.hpp"
#include "speech/speech_request.hpp"
#include "speech/speech_to_text.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "speech/voices.hpp"
#include "speech/volume.hpp"

namespace {

using namespace developer_api;

// Looks up the spec's path, then the slot for its method; the operation there must equal what
// tagged_operation builds for the same spec. The ASSERTs end this helper early when the path or
// slot is absent.
template <OperationSpec X>
void expect_registered(const openapi::Document& document) {
    SCOPED_TRACE(std::string(X::path));
    const auto found = document.paths.items.find(std::string(X::path));
    ASSERT_NE(found, document.paths.items.end());
    openapi::PathItem item = found->second;
    const std::optional<openapi::Operation>& slot = item.slot(X::method);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(*slot, tagged_operation<X>());
}

// The response stored under the type's name must equal the one the type builds, and no schema may
// share that name, with SingleTextToSpeechData, registered as a schema too, as the one exception.
template <ResponseType T>
void expect_response(const openapi::Document& document) {
    const NamedResponse named = T::response();
    SCOPED_TRACE(named.name);
    const auto found = document.components->responses.find(named.name);
    ASSERT_NE(found, document.components->responses.end());
    EXPECT_EQ(found->second, named.response);
    // A named response only: no schema of the same name, except where the
    // type is both.
    if (named.name != "SingleTextToSpeechData") {
        EXPECT_FALSE(document.components->schemas.contains(named.name));
    }
}

// Eleven operations, the area's types as components and seven named responses must all be present.
TEST(SpeechInTheDocument, OperationsSchemasAndResponsesStandUnderTheirNames) {
    const openapi::Document document = build_document();

    expect_registered<list_voices>(document);
    expect_registered<speaks>(document);
    expect_registered<stop_speaking>(document);
    expect_registered<set_volume>(document);
    expect_registered<get_volume>(document);
    expect_registered<selected_characters>(document);
    expect_registered<start_speech_to_text>(document);
    expect_registered<stop_speech_to_text>(document);
    expect_registered<list_languages>(document);
    expect_registered<get_language>(document);
    expect_registered<set_language>(document);

    // Fourteen types, including the enumerations and the meta variants, must each stand under the
    // components.
    test_support::expect_components_registered<Voice, VoiceGender, VoiceLanguage, AudioFormat, AdvancedVoice,
                                               SingleTextToSpeechRequest, SingleTextToSpeechData,
                                               CharacterMinecraftMeta, CharacterMeta, Character,
                                               StartSpeechToTextRequest, SetVolumeRequest, LanguageInfo,
                                               SetLanguageRequest>(document);

    // SingleTextToSpeechData appears both here and among the components above, which is why
    // expect_response skips its schema check.
    expect_response<ListVoices>(document);
    expect_response<SingleTextToSpeechData>(document);
    expect_response<Characters>(document);
    expect_response<StopSpeechToTextData>(document);
    expect_response<VolumeData>(document);
    expect_response<Languages>(document);
    expect_response<Language>(document);
}

// The area's nine paths, with only the slots of their operations filled.
TEST(SpeechInTheDocument, NinePathsTwoOfThemWithGetAndPost) {
    // Each of the nine paths must have exactly the get and post slots its row marks; only
    // /tts/volume and /stt/language have both.
    const openapi::Document document = build_document();
    struct Case {
        std::string_view path;
        bool get;
        bool post;
    };
    const std::vector<Case> cases = {
        {"/tts/voices", true, false},   {"/tts/speak", false, true},     {"/tts/stop", false, true},
        {"/tts/volume", true, true},    {"/selected_characters", true, false},
        {"/stt/start", false, true},    {"/stt/stop", false, true},      {"/stt/languages", true, false},
        {"/stt/language", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        const auto found = document.paths.items.find(std::string(c.path));
        // A missing path stops the whole test, since ASSERT returns from the test body.
        ASSERT_NE(found, document.paths.items.end());
        const openapi::PathItem& item = found->second;
        EXPECT_EQ(item.get.has_value(), c.get);
        EXPECT_EQ(item.post.has_value(), c.post);
        // No other method slot and no path-level summary, description or parameters may be set.
        EXPECT_FALSE(item.put || item.delete_ || item.summary || item.description || item.parameters);
    }
}

}  // namespace
