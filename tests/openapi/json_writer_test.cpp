// The JSON text: layout, string escapes and number forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "openapi/builders.hpp"
#include "openapi/writers.hpp"

using namespace openapi;

namespace {

// Only the title and version are set. In the layout test below, optional fields left unset are not
// written at all, while "paths" is written as {} even though it is empty.
Document minimal_document() {
    Document d;
    d.info.title = "T";
    d.info.version = "0.1.0";
    return d;
}

// Writes into a fresh string, so the result is exactly the document's text with nothing before it.
std::string json_of(const Document& d) {
    std::string out;
    write_json(d, out);
    return out;
}

}  // namespace

TEST(JsonWriter, LayoutOfADocument) {
    Document d = minimal_document();
    // The server's second field is nullopt, so only "url" is written for it.
    d.servers = std::vector<Server>{{"/v1", std::nullopt}};
    // A default License is still written, with its empty name as "". Whether the optional is set
    // decides if the object appears, not what it holds.
    d.info.license = License{};
    // Top-level keys come out as openapi, info, servers, paths, and inside info the license sits
    // between title and version. Each level is indented two spaces, and there is no line feed
    // after the final brace.
    EXPECT_EQ(json_of(d),
              "{\n"
              "  \"openapi\": \"3.1.0\",\n"
              "  \"info\": {\n"
              "    \"title\": \"T\",\n"
              "    \"license\": {\n"
              "      \"name\": \"\"\n"
              "    },\n"
              "    \"version\": \"0.1.0\"\n"
              "  },\n"
              "  \"servers\": [\n"
              "    {\n"
              "      \"url\": \"/v1\"\n"
              "    }\n"
              "  ],\n"
              "  \"paths\": {}\n"
              "}");
}

TEST(JsonWriter, RequiredListOfTwo) {
    // The required names are listed in the order they were added, a then b, each on its own line,
    // and "required" comes before "properties".
    Schema s = object().required_property("a", string()).required_property("b", string());
    // Arrays and objects with members open on their key's line and close on their own line at the
    // key's indent.
    EXPECT_EQ(to_json(s),
              "{\n"
              "  \"type\": \"object\",\n"
              "  \"required\": [\n"
              "    \"a\",\n"
              "    \"b\"\n"
              "  ],\n"
              "  \"properties\": {\n"
              "    \"a\": {\n"
              "      \"type\": \"string\"\n"
              "    },\n"
              "    \"b\": {\n"
              "      \"type\": \"string\"\n"
              "    }\n"
              "  }\n"
              "}");
}

// Empty containers are written as {} or [] on the key's line, never spread over two lines: the
// body's empty content, the empty example array and the example with no fields. "example" is also
// written before "examples" even though examples was set first here.
TEST(JsonWriter, EmptyContainersStayOnTheirLine) {
    Operation op;
    RequestBody body;
    op.requestBody = body;
    MediaType m;
    m.examples["empty"] = Example{};
    m.example = JsonValue::array();
    op.responses["200"] = response("", "application/json", m);
    EXPECT_EQ(to_json(op),
              "{\n"
              "  \"requestBody\": {\n"
              "    \"content\": {}\n"
              "  },\n"
              "  \"responses\": {\n"
              "    \"200\": {\n"
              "      \"description\": \"\",\n"
              "      \"content\": {\n"
              "        \"application/json\": {\n"
              "          \"example\": [],\n"
              "          \"examples\": {\n"
              "            \"empty\": {}\n"
              "          }\n"
              "        }\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}");
}

// text is the raw string and json is its full quoted JSON form.
struct StringCase {
    std::string text;
    std::string json;
};

class JsonStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStrings, Escapes) { EXPECT_EQ(to_json(JsonValue(GetParam().text)), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(
    Table, JsonStrings,
    ::testing::Values(StringCase{"plain", "\"plain\""}, StringCase{"a\tb", "\"a\\tb\""},
                      StringCase{"\nline\n", "\"\\nline\\n\""}, StringCase{"q\"b\\", "\"q\\\"b\\\\\""},
                      StringCase{"\b\f\r", "\"\\b\\f\\r\""}, StringCase{std::string("\x01", 1), "\"\\u0001\""},
                      StringCase{std::string("\0", 1), "\"\\u0000\""}, StringCase{"\x1b", "\"\\u001b\""},
                      StringCase{"\x1f", "\"\\u001f\""}, StringCase{"a/b\x7f", "\"a/b\x7f\""},
                      StringCase{"é→😀", "\"é→😀\""}));

// One double with its expected json_double and yaml_double text, which differ only in how
// exponents are written.
struct NumberCase {
    double value;
    std::string json;
    std::string yaml;
};

class DoubleForms : public ::testing::TestWithParam<NumberCase> {};

// The table expects the shortest text that reads back to the same double. Whole values keep ".0"
// and decimal exponents from -5 to 15 are written plainly, so 1.5e15 is written out in full and
// 0.000012345 stays plain. Outside that range an exponent is used: 1e16 becomes "1e+16" in JSON
// and "1e16" in YAML, and negative exponents such as "1.5e-7" look the same in both.
TEST_P(DoubleForms, ShortestRoundTripLayout) {
    EXPECT_EQ(json_double(GetParam().value), GetParam().json);
    EXPECT_EQ(yaml_double(GetParam().value), GetParam().yaml);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleForms,
    ::testing::Values(NumberCase{1.0, "1.0", "1.0"}, NumberCase{100.0, "100.0", "100.0"},
                      NumberCase{1e15, "1000000000000000.0", "1000000000000000.0"},
                      NumberCase{1e16, "1e+16", "1e16"}, NumberCase{1.5e300, "1.5e+300", "1.5e300"},
                      NumberCase{123.456, "123.456", "123.456"}, NumberCase{0.5, "0.5", "0.5"},
                      NumberCase{0.00001, "0.00001", "0.00001"}, NumberCase{1.5e-7, "1.5e-7", "1.5e-7"},
                      NumberCase{1e-6, "1e-6", "1e-6"}, NumberCase{0.0, "0.0", "0.0"},
                      NumberCase{-0.0, "-0.0", "-0.0"}, NumberCase{-2.5, "-2.5", "-2.5"},
                      NumberCase{static_cast<double>(0.7f), "0.699999988079071", "0.699999988079071"},
                      NumberCase{1234567.0, "1234567.0", "1234567.0"},
                      NumberCase{1.5e15, "1500000000000000.0", "1500000000000000.0"},
                      NumberCase{1.2345e-5, "0.000012345", "0.000012345"},
                      NumberCase{-1.5e-6, "-1.5e-6", "-1.5e-6"}, NumberCase{-1e16, "-1e+16", "-1e16"},
                      NumberCase{0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
                      NumberCase{123456789012345680.0, "1.2345678901234568e+17", "1.2345678901234568e17"},
                      NumberCase{5e-324, "5e-324", "5e-324"},
                      NumberCase{1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e308"}));

TEST(JsonValueNumbers, WideningAndKinds) {
    // The float is widened to double, so the text is that double's shortest form, matching the
    // 0.7f row of the table.
    EXPECT_EQ(to_json(JsonValue(0.7f)), "0.699999988079071");
    EXPECT_EQ(to_json(JsonValue(1.0)), "1.0");
    // Integers are written without ".0", including the full uint64 maximum and the int64 minimum.
    EXPECT_EQ(to_json(JsonValue(42)), "42");
    EXPECT_EQ(to_json(JsonValue(-7)), "-7");
    EXPECT_EQ(to_json(JsonValue(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    EXPECT_EQ(to_json(JsonValue(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
    // JSON has no form for NaN or infinity, so both are written as null.
    EXPECT_EQ(to_json(JsonValue(std::nan(""))), "null");
    EXPECT_EQ(to_json(JsonValue(HUGE_VAL)), "null");
    EXPECT_EQ(to_json(JsonValue(true)), "true");
    // Both nullptr and NaN give the same null text.
    EXPECT_EQ(to_json(JsonValue(nullptr)), "null");
}

// bound is a Number, which the table builds from doubles as well as from int64 and uint64 values.
struct BoundCase {
    Number bound;
    std::string json;
    std::string yaml;
};

class Bounds : public ::testing::TestWithParam<BoundCase> {};

// Bounds are written differently from json_double: whole doubles come out as integers, e.g. 2.0 as
// "2", -0.0 as "0" and 1.5e16 as "15000000000000000". 2^63 as a double is written as the int64
// maximum 9223372036854775807, while -2^63 fits exactly. 1e19 and 1e300 keep the exponent form.
// Non-finite values become null in JSON and .inf, -.inf or .nan in YAML.
TEST_P(Bounds, WholeDoublesAsIntegers) {
    Schema s = number().minimum(GetParam().bound);
    // The JSON form has quoted keys and no final line feed.
    EXPECT_EQ(to_json(s), "{\n  \"type\": \"number\",\n  \"minimum\": " + GetParam().json + "\n}");
    // The YAML form has no quotes and ends with a line feed.
    EXPECT_EQ(to_yaml(s), "type: number\nminimum: " + GetParam().yaml + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bounds,
    ::testing::Values(BoundCase{2.0, "2", "2"}, BoundCase{-3.0, "-3", "-3"}, BoundCase{60.0, "60", "60"},
                      BoundCase{0.5, "0.5", "0.5"}, BoundCase{std::int64_t{-5}, "-5", "-5"},
                      BoundCase{std::uint64_t{18446744073709551615u}, "18446744073709551615",
                                "18446744073709551615"},
                      BoundCase{9223372036854775808.0, "9223372036854775807", "9223372036854775807"},
                      BoundCase{-9223372036854775808.0, "-9223372036854775808", "-9223372036854775808"},
                      BoundCase{1e300, "1e+300", "1e300"}, BoundCase{1e19, "1e+19", "1e19"},
                      BoundCase{1.5e16, "15000000000000000", "15000000000000000"}, BoundCase{-0.0, "0", "0"},
                      BoundCase{0.1, "0.1", "0.1"}, BoundCase{1.5e-7, "1.5e-7", "1.5e-7"},
                      BoundCase{HUGE_VAL, "null", ".inf"},
                      BoundCase{-HUGE_VAL, "null", "-.inf"}, BoundCase{std::nan(""), "null", ".nan"}));

TEST(JsonWriter, NoFinalLineFeed) {
    const std::string text = json_of(minimal_document());
    // ASSERT stops the test here, so back() is never called on an empty string.
    ASSERT_FALSE(text.empty());
    // The JSON text ends at the closing brace with no line feed after it, unlike the YAML output
    // checked above.
    EXPECT_EQ(text.back(), '}');
}
