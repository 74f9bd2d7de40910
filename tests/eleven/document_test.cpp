// The ElevenLabs format in the assembled document.
#include <gtest/gtest.h>

#include "document.hpp"
#include "eleven/model_account_types.hpp"
#include "eleven/tts_endpoints.hpp"
#include "eleven/tts_request_types.hpp"
#include "eleven/voice_endpoints.hpp"
#include "eleven/voice_types.hpp"
#include "support/cases.hpp"

namespace {

using namespace developer_api;
using test_support::expect_alone_under_its_path;

// Every operation has a path item of its own: the default settings are not
// merged with a voice's settings, nor the stream with the plain speech.
TEST(ElevenInTheDocument, OperationsAndSchemasStandUnderTheirNames) {
    const openapi::Document document = build_document();
    expect_alone_under_its_path<eleven_get_voices_settings_default>(document);
    expect_alone_under_its_path<eleven_get_user>(document);
    expect_alone_under_its_path<eleven_get_user_subscription>(document);
    expect_alone_under_its_path<eleven_get_models>(document);
    expect_alone_under_its_path<eleven_get_voices>(document);
    expect_alone_under_its_path<eleven_get_voice_by_id>(document);
    expect_alone_under_its_path<eleven_get_voice_settings>(document);
    expect_alone_under_its_path<eleven_text_to_speech>(document);
    expect_alone_under_its_path<eleven_text_to_speech_stream>(document);

    test_support::expect_components_registered<ElevenLabsVoiceSettings, ElevenLabsVoice, VoicesResponse, ModelLanguage,
                                               ElevenLabsModel, UserSubscription, UserInfoResponse,
                                               SubscriptionResponse, ElevenLabsTtsRequest, ElevenLabsError,
                                               ElevenLabsErrorDetail>(document);

    // The text-to-speech model list keeps its id.
    EXPECT_EQ(document.paths.items.at("/tts/eleven/models").get->operationId, "get_models");
}

}  // namespace
