// The Whisper format in the assembled document, and the uniqueness of the
// operation ids across the whole document.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document.hpp"
#include "registration.hpp"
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

template <SchemaProvider... Ts>
void expect_registered(const openapi::Document& document) {
    (
        [&] {
            SCOPED_TRACE(std::string(Ts::schema_name));
            const auto found = document.components->schemas.find(std::string(Ts::schema_name));
            ASSERT_NE(found, document.components->schemas.end());
            EXPECT_EQ(found->second, Ts::schema());
        }(),
        ...);
}

TEST(WhisperInTheDocument, OperationsAndSchemasStandUnderTheirNames) {
    const openapi::Document document = build_document();
    const auto& items = document.paths.items;
    EXPECT_EQ(items.at("/stt/whisper/models"), [] {
        openapi::PathItem item;
        item.get = tagged_operation<whisper_get_models>();
        return item;
    }());
    EXPECT_EQ(items.at("/stt/whisper/models/{model}").get, tagged_operation<whisper_get_model_by_id>());
    EXPECT_EQ(items.at("/stt/whisper/audio/translations").post, tagged_operation<whisper_audio_translations>());
    EXPECT_EQ(items.at("/stt/whisper/audio/transcriptions").post, tagged_operation<whisper_audio_transcriptions>());

    // The verbose result and its parts stand among the components although no
    // operation refers to them.
    expect_registered<WhisperTranscriptionResponse, WhisperVerboseResponse, WhisperSegment, WhisperWord,
                      OpenAiModelList, OpenAiModel, OpenAiError, OpenAiErrorDetail>(document);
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
