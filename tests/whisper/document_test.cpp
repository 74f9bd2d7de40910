// The Whisper format in the assembled document.
#include <gtest/gtest.h>

#include "document.hpp"
#include "support/cases.hpp"
#include "whisper/endpoints.hpp"
#include "whisper/openai_types.hpp"
#include "whisper/transcription_types.hpp"

namespace {

using namespace developer_api;

TEST(WhisperInTheDocument, OperationsAndSchemasStandUnderTheirNames) {
    const openapi::Document document = build_document();
    test_support::expect_alone_under_its_path<whisper_get_models>(document);
    test_support::expect_alone_under_its_path<whisper_get_model_by_id>(document);
    test_support::expect_alone_under_its_path<whisper_audio_translations>(document);
    test_support::expect_alone_under_its_path<whisper_audio_transcriptions>(document);

    // The verbose result and its parts stand among the components although no
    // operation refers to them.
    test_support::expect_components_registered<WhisperTranscriptionResponse, WhisperVerboseResponse, WhisperSegment,
                                               WhisperWord, OpenAiModelList, OpenAiModel, OpenAiError,
                                               OpenAiErrorDetail>(document);
}

}  // namespace
