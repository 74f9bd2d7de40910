/*
 * Checks the stored chat example values. Each accessor must return one stored object by reference,
 * and each value must convert to the hand-written JSON in expected_chat_json.hpp. The embedded
 * picture must also be a well-formed JPEG. For the picture, a small local decoder turns the base64
 * text into bytes. The marker segments are then walked up to the start of scan, and the JFIF,
 * frame and comment segments are inspected. image_url_of_example_2 is shared by the image tests
 * and reaches the data URL through the second block of the second message.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chat/completion.hpp"
#include "chat/example_image.hpp"
#include "chat/request.hpp"
#include "chat/expected_chat_json.hpp"
#include "openapi/writers.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// Every image test strips exactly this prefix and treats the rest as base64.
constexpr std::string_view kDataUrlPrefix = "data:image/jpeg;base64,";

// Accepts any value meeting JsonExample, runs it through to_json_value and the JSON writer, and
// compacts the result so it can be compared with a compacted expected text.
std::string json_of(const JsonExample auto& value) { return compact(openapi::to_json(value.to_json_value())); }

const std::string& image_url_of_example_2() {
    // std::get throws if the content is a plain string or the second block is not image content,
    // so a reshaped example fails here. The returned reference stays valid because the examples
    // are stored once.
    const auto& blocks = std::get<std::vector<ContentBlock>>(ChatCompletionRequest::example_2_image().messages.at(1).content.value);
    return std::get<ImageUrlContent>(blocks.at(1).block).image_url.url;
}

// Comparing addresses rather than values proves that each accessor hands back the same stored
// object. The last check shows that two different examples are separate objects.
TEST(ChatExamples, AreBuiltOnceAndReturnedAsTheSameStoredValue) {
    EXPECT_EQ(&ChatCompletionRequest::example_1_text(), &ChatCompletionRequest::example_1_text());
    EXPECT_EQ(&ChatCompletionRequest::example_2_image(), &ChatCompletionRequest::example_2_image());
    EXPECT_EQ(&ChatCompletionRequest::example_3_tool_call(), &ChatCompletionRequest::example_3_tool_call());
    EXPECT_EQ(&ChatCompletion::example(), &ChatCompletion::example());
    EXPECT_NE(static_cast<const void*>(&ChatCompletionRequest::example_1_text()),
              static_cast<const void*>(&ChatCompletionRequest::example_2_image()));
}

TEST(ChatExamples, TextRequestConvertsAsGiven) {
    EXPECT_EQ(json_of(ChatCompletionRequest::example_1_text()), compact(chat_test::kExample1TextJson));
}

TEST(ChatExamples, ImageRequestConvertsAsGivenWithItsDataUrl) {
    const std::string& url = image_url_of_example_2();
    ASSERT_TRUE(url.starts_with(kDataUrlPrefix));
    // The base64 part must equal example_image_base64 character for character, so the request and
    // the picture tests cover the same bytes.
    EXPECT_EQ(url.substr(kDataUrlPrefix.size()), example_image_base64());
    EXPECT_EQ(json_of(ChatCompletionRequest::example_2_image()), compact(chat_test::example_2_image_json(url)));
}

TEST(ChatExamples, ToolCallRequestConvertsAsGiven) {
    EXPECT_EQ(json_of(ChatCompletionRequest::example_3_tool_call()), compact(chat_test::kExample3ToolCallJson));
    // The arguments string is itself JSON text: {"operation": "multiply", "a": 15, "b": 23} counts
    // 43 characters, spaces included.
    const auto& arguments = ChatCompletionRequest::example_3_tool_call().messages.at(2).tool_calls->at(0).function.arguments;
    EXPECT_EQ(arguments.size(), 43u);
}

TEST(ChatExamples, CompletionConvertsAsGivenAndItsUsageAddsUp) {
    const ChatCompletion& completion = ChatCompletion::example();
    EXPECT_EQ(json_of(completion), compact(chat_test::kCompletionExampleJson));
    ASSERT_TRUE(completion.usage.has_value());
    // For the example this is 25 prompt tokens + 6 completion tokens == 31 total tokens.
    EXPECT_EQ(completion.usage->prompt_tokens + completion.usage->completion_tokens, completion.usage->total_tokens);
}

// ---------------------------------------------------------------------------
// The example picture

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
    // Maps a standard base64 character to its 6-bit value, 0 to 63. Anything else, including '='
    // and the URL-safe '-' and '_', gives -1.
    auto value_of = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    // Text whose length is not a multiple of four is refused. An empty text passes and decodes to
    // an empty vector, not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // At most two trailing '=' are counted as padding and excluded from the loop. A third '='
    // stays in range and is rejected by value_of.
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int bit_count = 0;
    // Each character adds six bits, and whenever eight or more are pending one byte is taken from
    // the top of them. A final group with one '=' gives 3 × 6 = 18 bits, so two bytes; a group
    // with '==' gives 12 bits, so one byte. Older bits shift out of the 32-bit buffer, which does
    // no harm because the mask reads only pending bits.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const int v = value_of(text[i]);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            bytes.push_back(static_cast<std::uint8_t>((bits >> bit_count) & 0xFF));
        }
    }
    return bytes;
}

// One marker segment: the second marker byte plus the bytes covered by its length field, with the
// length field itself excluded.
struct JpegSegment {
    std::uint8_t marker;
    std::vector<std::uint8_t> payload;  // after the two length bytes
};

// The segments from the start of the file up to and including the start of scan.
std::vector<JpegSegment> segments_before_scan(const std::vector<std::uint8_t>& file) {
    std::vector<JpegSegment> segments;
    // Offset 2 skips the start-of-image marker, which has no length field.
    std::size_t at = 2;
    // The walk stops when fewer than four bytes remain or the next byte is not the 0xFF marker
    // prefix.
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        const std::uint8_t marker = file[at + 1];
        // The big-endian length counts its own two bytes. A length of 16 therefore yields a
        // 14-byte payload and moves the cursor 18 bytes on.
        const std::size_t length = (std::size_t{file[at + 2]} << 8) | file[at + 3];
        // A length below 2, or one running past the end, ends the walk instead of slicing out of
        // bounds.
        if (length < 2 || at + 2 + length > file.size()) break;
        segments.push_back({marker, {file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                     file.begin() + static_cast<std::ptrdiff_t>(at + 2 + length)}});
        // The start-of-scan segment is kept and the walk stops there, because entropy-coded data
        // follows rather than more segments.
        if (marker == 0xDA) break;
        at += 2 + length;
    }
    return segments;
}

const JpegSegment* find_segment(const std::vector<JpegSegment>& segments, std::uint8_t marker) {
    for (const JpegSegment& segment : segments)
        if (segment.marker == marker) return &segment;
    return nullptr;
}

TEST(ChatExampleImage, IsA128By128BaselineJfifJpegWithThreeComponents) {
    const std::optional<std::vector<std::uint8_t>> decoded = decode_base64(example_image_base64());
    ASSERT_TRUE(decoded.has_value()) << "not valid standard base64";
    const std::vector<std::uint8_t>& file = *decoded;
    // Four bytes is the least needed to hold both the start and end markers checked next.
    ASSERT_GT(file.size(), 4u);

    // Start and end of image.
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    EXPECT_EQ(file[file.size() - 2], 0xFF);
    EXPECT_EQ(file[file.size() - 1], 0xD9);

    const std::vector<JpegSegment> segments = segments_before_scan(file);
    ASSERT_FALSE(segments.empty());
    // Reaching start of scan shows that every earlier segment had a length consistent with the
    // file.
    EXPECT_EQ(segments.back().marker, 0xDA) << "no start of scan";

    // JFIF 1.01 right after the start of image, with square pixels.
    const JpegSegment& app0 = segments.front();
    ASSERT_EQ(app0.marker, 0xE0);
    // Twelve bytes cover the five-byte identifier, the two version bytes, the units byte and both
    // densities read below.
    ASSERT_GE(app0.payload.size(), 12u);
    EXPECT_EQ(std::string(app0.payload.begin(), app0.payload.begin() + 5), std::string("JFIF\0", 5));
    EXPECT_EQ(app0.payload[5], 1);  // major version
    EXPECT_EQ(app0.payload[6], 1);  // minor version
    const int x_density = (app0.payload[8] << 8) | app0.payload[9];
    const int y_density = (app0.payload[10] << 8) | app0.payload[11];
    EXPECT_GT(x_density, 0);
    // Equal horizontal and vertical densities mean square pixels, whatever the units byte says.
    EXPECT_EQ(x_density, y_density);

    // Baseline frame: 8-bit samples, 128 x 128, three components, luminance 2 x 2.
    EXPECT_EQ(find_segment(segments, 0xC2), nullptr) << "progressive frame";
    const JpegSegment* frame = find_segment(segments, 0xC0);
    ASSERT_NE(frame, nullptr);
    // A frame header holds precision, height, width and component count in six bytes, then three
    // bytes per component: 6 + 3 * 3 = 15.
    ASSERT_EQ(frame->payload.size(), 6u + 3u * 3u);
    EXPECT_EQ(frame->payload[0], 8);
    EXPECT_EQ((frame->payload[1] << 8) | frame->payload[2], 128);  // height
    EXPECT_EQ((frame->payload[3] << 8) | frame->payload[4], 128);  // width
    EXPECT_EQ(frame->payload[5], 3);
    // Byte 7 is the first component's sampling byte, with horizontal and vertical factors in its
    // two nibbles, so 0x22 means 2 x 2.
    EXPECT_EQ(frame->payload[7], 0x22);

    // A comment segment.
    EXPECT_NE(find_segment(segments, 0xFE), nullptr);
}

TEST(ChatExampleImage, DataUrlIsThePrefixFollowedByStandardBase64) {
    const std::string& url = image_url_of_example_2();
    EXPECT_TRUE(url.starts_with(kDataUrlPrefix));
    const std::string_view base64 = std::string_view(url).substr(kDataUrlPrefix.size());
    EXPECT_TRUE(decode_base64(base64).has_value());
    // Every character must lie in the base64 alphabet or be '='. This also keeps the URL free of
    // quotes and backslashes when example_2_image_json splices it unescaped into JSON text.
    EXPECT_EQ(base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string_view::npos);
}

}  // namespace
