// The ElevenLabs format in the assembled document.
#include <gtest/gtest.h>

#include <string>

#include "document.hpp"
#include "eleven/model_account_types.hpp"
#include "eleven/tts_endpoints.hpp"
#include "eleven/tts_request_types.hpp"
#include "eleven/voice_endpoints.hpp"
#include "eleven/voice_types.hpp"
#include "registration.hpp"

namespace {

using namespace developer_api;

template <OperationSpec X>
void expect_alone_under_its_path(const openapi::Document& document) {
    SCOPED_TRACE(std::string(X::path));
    const auto found = document.paths.items.find(std::string(X::path));
    ASSERT_NE(found, document.paths.items.end());
    openapi::PathItem expected;
    expected.slot(X::method) = tagged_operation<X>();
    EXPECT_EQ(found->second, expected);
}

template <SchemaProvider T>
void expect_registered(const openapi::Document& document) {
    SCOPED_TRACE(std::string(T::schema_name));
    const auto found = document.components->schemas.find(std::string(T::schema_name));
    ASSERT_NE(found, document.components->schemas.end());
    EXPECT_EQ(found->second, T::schema());
}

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

    expect_registered<ElevenLabsVoiceSettings>(document);
    expect_registered<ElevenLabsVoice>(document);
    expect_registered<VoicesResponse>(document);
    expect_registered<ModelLanguage>(document);
    expect_registered<ElevenLabsModel>(document);
    expect_registered<UserSubscription>(document);
    expect_registered<UserInfoResponse>(document);
    expect_registered<SubscriptionResponse>(document);
    expect_registered<ElevenLabsTtsRequest>(document);
    expect_registered<ElevenLabsError>(document);
    expect_registered<ElevenLabsErrorDetail>(document);

    // The text-to-speech model list keeps its id.
    EXPECT_EQ(document.paths.items.at("/tts/eleven/models").get->operationId, "get_models");
}

}  // namespace
