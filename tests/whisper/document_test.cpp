// The Whisper format in the assembled document, and the uniqueness of the
// operation ids across the whole document.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document.hpp"
#include "registration.hpp"
#include "support/cases.hpp"
#include "whisper/endpoints.hpp"
#include "whisper/openai_types.hpp"
#include "whisper/transcription_types.hpp"

namespace {

using namespace developer_api;

std::vector<const openapi::Operation*> operations_of(const openapi::Document& document) {
    std::vector<const openapi::Operation*> operations;
    for (const auto& [path, item] : document.paths.items)
        for (const auto* slot : {&item.get, &item.put, &item.post, &item.delete_, &item.options, &item.head,
                                 &item.patch, &item.trace})
            if (*slot) operations.push_back(&**slot);
    return operations;
}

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

// Client generators name their methods after the operation ids, so no two
// operations may share one. The two model lists of the compatibility formats
// are told apart: the text-to-speech list keeps "get_models".
TEST(WhisperInTheDocument, EveryOperationIdIsUnique) {
    const openapi::Document document = build_document();
    std::map<std::string, int> seen;
    for (const openapi::Operation* operation : operations_of(document)) {
        ASSERT_TRUE(operation->operationId.has_value());
        ++seen[*operation->operationId];
    }
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
    EXPECT_EQ(document.paths.items.at("/stt/whisper/models").get->operationId, "whisper_get_models");
}

}  // namespace
