// The five stored embeddings request examples and the conversion of typed
// embeddings requests into JSON values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "embeddings/request.hpp"
#include "openapi/writers.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// Takes any JsonExample, converts it through to_json_value, writes it and compacts the result.
std::string json_of(const JsonExample auto& value) { return compact(openapi::to_json(value.to_json_value())); }

struct ExampleCase {
    std::string_view key;
    // stored returns a reference, so the tests below can compare addresses to check identity.
    const EmbeddingRequest& (*stored)();
    std::string_view expected_json;
};

// Each expected text lists all four members in alphabetical order, with absent optional ones
// written as null.
const std::vector<ExampleCase> kExampleCases = {
    {"1_single", &EmbeddingRequest::example_1_single,
     R"json({"dimensions": null, "encoding_format": null, "input": "The quick brown fox jumps over the lazy dog",
             "model": null})json"},
    {"2_batch", &EmbeddingRequest::example_2_batch,
     R"json({"dimensions": null, "encoding_format": null,
             "input": ["first sentence", "second sentence", "third sentence"], "model": null})json"},
    {"3_model", &EmbeddingRequest::example_3_model,
     R"json({"dimensions": null, "encoding_format": null, "input": "text to embed",
             "model": "text-embedding-3-small"})json"},
    {"4_dimensions", &EmbeddingRequest::example_4_dimensions,
     R"json({"dimensions": 1024, "encoding_format": null, "input": "text to embed",
             "model": "text-embedding-3-large"})json"},
    {"5_base64", &EmbeddingRequest::example_5_base64,
     R"json({"dimensions": null, "encoding_format": "base64", "input": ["a", "b"], "model": null})json"},
};

TEST(ImagesEmbeddingExamples, ConvertWithEveryMemberAbsentOnesAsNull) {
    for (const ExampleCase& c : kExampleCases) {
        SCOPED_TRACE(std::string(c.key));
        EXPECT_EQ(json_of(c.stored()), compact(c.expected_json));
    }
}

TEST(ImagesEmbeddingExamples, AreBuiltOnceAndReturnedAsTheSameStoredValue) {
    for (const ExampleCase& c : kExampleCases) {
        SCOPED_TRACE(std::string(c.key));
        // Two calls returning the same address show the example is built once and then kept.
        EXPECT_EQ(&c.stored(), &c.stored());
    }
    // Different examples must be distinct stored objects.
    EXPECT_NE(&EmbeddingRequest::example_3_model(), &EmbeddingRequest::example_4_dimensions());
}

// Asked for from several threads at once, each example is one stored value.
TEST(ImagesEmbeddingExamples, SeveralThreadsSeeOneStoredValueEach) {
    constexpr int kThreads = 8;
    std::vector<std::vector<const EmbeddingRequest*>> seen(kThreads);
    std::vector<std::thread> threads;
    // Each thread appends only to its own seen[t], so the threads share no written vector and need
    // no lock.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&seen, t] {
            for (const ExampleCase& c : kExampleCases) seen[t].push_back(&c.stored());
        });
    // All threads must be joined before seen is read.
    for (std::thread& thread : threads) thread.join();
    // Every thread must have seen the same addresses, in the same order, as thread 0.
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]);
}

// Conversions that the stored examples do not show.
TEST(ImagesEmbeddingConversion, EachFieldFormAsGiven) {
    struct Case {
        std::string_view what;
        EmbeddingRequest request;
        std::string_view expected_json;
    };
    // These cases cover what the stored examples do not. Dimensions of -5 and INT32_MAX
    // (2147483647) are written unchanged, an empty list is written as [], and list order b, a is
    // kept.
    const std::vector<Case> cases = {
        {"float format, no model",
         {.input = {"x"}, .encoding_format = EmbeddingEncodingFormat::float_},
         R"json({"dimensions": null, "encoding_format": "float", "input": "x", "model": null})json"},
        {"negative dimensions as a signed integer, empty list",
         {.input = {std::vector<std::string>{}}, .dimensions = -5},
         R"json({"dimensions": -5, "encoding_format": null, "input": [], "model": null})json"},
        {"every field present",
         {.input = {std::vector<std::string>{"b", "a"}},
          .model = EmbeddingModel::text_embedding_3_small,
          .dimensions = INT32_MAX,
          .encoding_format = EmbeddingEncodingFormat::base64},
         R"json({"dimensions": 2147483647, "encoding_format": "base64", "input": ["b", "a"],
                 "model": "text-embedding-3-small"})json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        EXPECT_EQ(json_of(c.request), compact(c.expected_json));
    }
}

// The enumeration values convert to the texts that their schemas list.
TEST(ImagesEmbeddingConversion, EnumerationTextsMatchTheSchemas) {
    // Each enumerator is wrapped in its type before conversion, and each must yield the quoted
    // text its schema lists.
    EXPECT_EQ(json_of(EmbeddingModel(EmbeddingModel::text_embedding_3_small)), "\"text-embedding-3-small\"");
    EXPECT_EQ(json_of(EmbeddingModel(EmbeddingModel::text_embedding_3_large)), "\"text-embedding-3-large\"");
    EXPECT_EQ(json_of(EmbeddingEncodingFormat(EmbeddingEncodingFormat::float_)), "\"float\"");
    EXPECT_EQ(json_of(EmbeddingEncodingFormat(EmbeddingEncodingFormat::base64)), "\"base64\"");
}

}  // namespace
