// The Unicode helpers of the command line: full upper-casing, the UTF-8
// check and the quoting of an argument in the failure report.
#include "unicode.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) result += text;
    return result;
}

TEST(ToUpper, AppliesTheFullUnicodeMapping) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"yaml", "YAML"},
        {"json 3.1", "JSON 3.1"},
        {"straße", "STRASSE"},
        {"ﬁle", "FILE"},           // the ligature becomes two letters
        {"ŉ", "ʼN"},               // one character becomes two
        {"ΐ", "\u0399\u0308\u0301"},  // and three
        {"ǆ", "Ǆ"},
        {"istanbul", "ISTANBUL"},  // no language-specific dotted capital I
        {"\U00010428", "\U00010400"},  // above U+FFFF
        {"ǆﬃ", "ǄFFI"},
        {"σς", "ΣΣ"},              // the final sigma upper-cases as any sigma
        {"ıi", "II"},              // dotless and dotted i
        {"İ", "İ"},
        {"i\u0307", "I\u0307"},    // the dot above stays: no Lithuanian rule
        {"\u0345", "\u0399"},      // the combining ypogegrammeni becomes a capital iota
        {"ᾳ", "\u0391\u0399"},     // and with alpha, alpha and iota
        // Results that just fill, and just overflow, room set aside for 256 bytes.
        {repeated("ß", 128), std::string(256, 'S')},
        {repeated("ß", 129), std::string(258, 'S')},
        {repeated("ǆ", 1000), repeated("Ǆ", 1000)},
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(generator::to_upper(text), upper) << text;
}

TEST(Utf8Validity, AcceptsWellFormedText) {
    const std::string cases[] = {"", "api.yaml", "straße", "€", "\xEF\xBF\xBF", "\xED\x9F\xBF", "\xEE\x80\x80",
                                 "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
    for (const std::string& text : cases) EXPECT_TRUE(generator::is_valid_utf8(text)) << testing::PrintToString(text);
}

TEST(Utf8Validity, RejectsIllFormedText) {
    const std::string cases[] = {
        "\xFF",              // never a UTF-8 byte
        "\x80",              // a lone continuation byte
        "\xC0\xAF",          // overlong '/'
        "\xC1\xBF",          // overlong
        "\xE0\x80\xAF",      // overlong in three bytes
        "\xF0\x80\x80\xAF",  // overlong in four bytes
        "\xED\xA0\x80",      // surrogate U+D800
        "\xED\xBF\xBF",      // surrogate U+DFFF
        "\xF4\x90\x80\x80",  // U+110000
        "\xF5\x80\x80\x80",  // beyond U+10FFFF
        "\xC3",              // truncated at the end
        "a\xE2\x82",         // truncated at the end
        "\xE2\x82z",         // truncated before another character
        "\xF0\x9F\x98",      // truncated four-byte sequence
        "ok\xFEok",
    };
    for (const std::string& text : cases) EXPECT_FALSE(generator::is_valid_utf8(text)) << testing::PrintToString(text);
}

TEST(QuotedArgument, EscapesQuotesControlsAndInvalidBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"api.yaml", R"("api.yaml")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"line\nfeed\ttab\rreturn", R"("line\nfeed\ttab\rreturn")"},
        {"\x01\x1F\x7F", R"("\u{1}\u{1f}\u{7f}")"},
        {"straße €", "\"straße €\""},
        {"\xFF", R"("\xFF")"},
        {"out\xC3.json", R"("out\xC3.json")"},
        {"\xED\xA0\x80", R"("\xED\xA0\x80")"},
        {"ok\xF4\x90\x80\x80ok", R"("ok\xF4\x90\x80\x80ok")"},
    };
    for (const auto& [bytes, quoted] : cases)
        EXPECT_EQ(generator::quoted_argument(bytes), quoted) << testing::PrintToString(bytes);
}

}  // namespace
