// The image and embeddings area as the assembled document carries it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document.hpp"
#include "embeddings/embeddings_operation.hpp"
#include "embeddings/request.hpp"
#include "embeddings/result.hpp"
#include "images/image_edit.hpp"
#include "images/image_edit_operation.hpp"
#include "images/image_generate.hpp"
#include "images/image_generate_operation.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"

namespace {

using namespace developer_api;

TEST(ImagesInTheDocument, OperationsSchemasAndResponsesStandUnderTheirNames) {
    const openapi::Document document = build_document();
    // Each of the three operation types is checked in the built document through the shared
    // helper.
    test_support::expect_alone_under_its_path<image_generate>(document);
    test_support::expect_alone_under_its_path<image_edit>(document);
    test_support::expect_alone_under_its_path<embeddings>(document);
    // The embeddings POST must carry exactly one tag, "Embeddings".
    EXPECT_EQ(document.paths.items.at("/embeddings").post->tags, std::vector<std::string>{"Embeddings"});

    test_support::expect_components_registered<ImageGenerateRequest, ImageGenerateData, EmbeddingInput,
                                               EmbeddingEncodingFormat, EmbeddingModel, EmbeddingRequest,
                                               EmbeddingVector, EmbeddingItem, EmbeddingUsage, EmbeddingData,
                                               ImageEditRequest, ImageEditData>(document);

    const auto& responses = document.components->responses;
    EXPECT_EQ(responses.at("ImageGenerateData"), ImageGenerateData::response().response);
    EXPECT_EQ(responses.at("ImageEditData"), ImageEditData::response().response);
    EXPECT_EQ(responses.at("EmbeddingData"), EmbeddingData::response().response);
}

// The result components are documented, but only copies of them are used.
TEST(ImagesInTheDocument, NothingRefersToTheResultComponents) {
    // The written text is searched raw rather than compacted, so the patterns below rely on the
    // writer's "\": {" spacing.
    std::string text;
    openapi::write_json(build_document(), text);
    for (const char* name : {"ImageGenerateData", "ImageEditData", "EmbeddingData"}) {
        SCOPED_TRACE(name);
        // For ImageGenerateData this is "\"ImageGenerateData\": {", which must appear because the
        // component is defined.
        const std::string component = std::string("\"").append(name).append("\": {");
        // The closing quote stops a longer component name with the same prefix from matching.
        const std::string reference = std::string("\"#/components/schemas/").append(name).append("\"");
        EXPECT_NE(text.find(component), std::string::npos);
        // No $ref to the component may appear anywhere; the named responses carry copies of the
        // object instead.
        EXPECT_EQ(text.find(reference), std::string::npos);
    }
}

// The declared tags leave "Embeddings" out, although the operation carries it.
TEST(ImagesInTheDocument, EmbeddingsTagIsNotDeclared) {
    const openapi::Document document = build_document();
    // Every declared tag must differ from "Embeddings".
    for (const openapi::Tag& tag : *document.tags) EXPECT_NE(tag.name, "Embeddings");
}

}  // namespace
