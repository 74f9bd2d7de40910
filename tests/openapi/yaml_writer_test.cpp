// The YAML text: block layout and the style chosen for every string.
#include <gtest/gtest.h>

#include "openapi/builders.hpp"
#include "openapi/writers.hpp"

using namespace openapi;

// One style case: the input text and the exact text yaml_scalar must return for it at the top
// level.
struct StyleCase {
    std::string text;
    std::string yaml;
};

// Each INSTANTIATE_TEST_SUITE_P below adds one named group of cases to this fixture.
class YamlStyles : public ::testing::TestWithParam<StyleCase> {};

// Compared exactly, so the chosen style is checked and not only the value a reader would get back.
TEST_P(YamlStyles, AsAValueAtTheTopLevel) { EXPECT_EQ(yaml_scalar(GetParam().text), GetParam().yaml); }

// Texts that would read back as null, a boolean or a number are single-quoted.
INSTANTIATE_TEST_SUITE_P(
    ReadBackAsOtherTypes, YamlStyles,
    ::testing::Values(StyleCase{"", "''"}, StyleCase{"~", "'~'"}, StyleCase{"null", "'null'"},
                      StyleCase{"Null", "'Null'"}, StyleCase{"NULL", "'NULL'"}, StyleCase{"true", "'true'"},
                      StyleCase{"False", "'False'"}, StyleCase{"TRUE", "'TRUE'"}, StyleCase{"200", "'200'"},
                      StyleCase{"12345", "'12345'"}, StyleCase{"-12", "'-12'"}, StyleCase{"+7", "'+7'"},
                      StyleCase{"0123", "'0123'"}, StyleCase{"00", "'00'"}, StyleCase{"0x1F", "'0x1F'"},
                      StyleCase{"-0x1f", "'-0x1f'"}, StyleCase{"0o17", "'0o17'"}, StyleCase{"0b101", "'0b101'"},
                      StyleCase{"0.7", "'0.7'"}, StyleCase{"1.5", "'1.5'"}, StyleCase{".5", "'.5'"},
                      StyleCase{"5.", "'5.'"}, StyleCase{"1e3", "'1e3'"}, StyleCase{"-2E-4", "'-2E-4'"},
                      StyleCase{"1e400", "'1e400'"}, StyleCase{".inf", "'.inf'"}, StyleCase{"-.Inf", "'-.Inf'"},
                      StyleCase{"+.INF", "'+.INF'"}, StyleCase{".nan", "'.nan'"}, StyleCase{".NaN", "'.NaN'"}));

// Texts that no reader resolves stay plain.
INSTANTIATE_TEST_SUITE_P(
    Plain, YamlStyles,
    ::testing::Values(StyleCase{"3.1.0", "3.1.0"}, StyleCase{"0.1.0", "0.1.0"}, StyleCase{"yes", "yes"},
                      StyleCase{"off", "off"}, StyleCase{"inf", "inf"}, StyleCase{"nan", "nan"},
                      StyleCase{"1_000", "1_000"}, StyleCase{"0x", "0x"}, StyleCase{"0xZ", "0xZ"},
                      StyleCase{"/games/{game_id}/data/user", "/games/{game_id}/data/user"},
                      StyleCase{"application/json", "application/json"}, StyleCase{"2_image", "2_image"},
                      StyleCase{"a: b, [c] {d} ?e", "'a: b, [c] {d} ?e'"}, StyleCase{"a,b", "a,b"},
                      StyleCase{"-a", "-a"}, StyleCase{"?a", "?a"}, StyleCase{":a", ":a"}, StyleCase{"a:b", "a:b"},
                      StyleCase{"a#b", "a#b"}, StyleCase{"it's", "it's"}, StyleCase{"---x", "---x"},
                      StyleCase{"é → 😀", "é → 😀"}, StyleCase{"a\u2028b", "a\u2028b"},
                      StyleCase{"0o8", "0o8"}, StyleCase{"0b2", "0b2"}, StyleCase{"+.nan", "+.nan"},
                      StyleCase{"1e", "1e"}, StyleCase{"e5", "e5"}, StyleCase{"1.5.2", "1.5.2"},
                      StyleCase{"...x", "...x"}, StyleCase{"+", "+"}));

// Indicators and spaces that a plain scalar cannot carry.
INSTANTIATE_TEST_SUITE_P(
    Quoted, YamlStyles,
    ::testing::Values(StyleCase{"#/components/schemas/Message", "'#/components/schemas/Message'"},
                      StyleCase{"Note: text", "'Note: text'"}, StyleCase{"ends:", "'ends:'"},
                      StyleCase{"a #b", "'a #b'"}, StyleCase{"-", "'-'"}, StyleCase{"- a", "'- a'"},
                      StyleCase{"?", "'?'"}, StyleCase{": a", "': a'"}, StyleCase{"---", "'---'"},
                      StyleCase{"--- a", "'--- a'"}, StyleCase{"...", "'...'"}, StyleCase{" lead", "' lead'"},
                      StyleCase{"trail ", "'trail '"}, StyleCase{"'q'", "'''q'''"}, StyleCase{"\"q\"", "'\"q\"'"},
                      StyleCase{",a", "',a'"}, StyleCase{"[a]", "'[a]'"}, StyleCase{"{a}", "'{a}'"},
                      StyleCase{"&a", "'&a'"}, StyleCase{"*a", "'*a'"}, StyleCase{"!a", "'!a'"},
                      StyleCase{"|a", "'|a'"}, StyleCase{">a", "'>a'"}, StyleCase{"%a", "'%a'"},
                      StyleCase{"@a", "'@a'"}, StyleCase{"`a", "'`a'"}));

// Characters outside the printable set force double quotes and escapes.
INSTANTIATE_TEST_SUITE_P(
    DoubleQuoted, YamlStyles,
    ::testing::Values(StyleCase{"a\tb", "\"a\\tb\""}, StyleCase{std::string("\0", 1), "\"\\0\""},
                      StyleCase{"\a\b\v\f\r\x1b", "\"\\a\\b\\v\\f\\r\\e\""}, StyleCase{"\x01", "\"\\x01\""},
                      StyleCase{"\x7f", "\"\\x7F\""}, StyleCase{"\u0085", "\"\\N\""},
                      StyleCase{"\x1f\u00a0\u2028\u2029", "\"\\x1F\\_\\L\\P\""}, StyleCase{"\u0090", "\"\\x90\""},
                      StyleCase{"\ufeffa", "\"\\uFEFFa\""}, StyleCase{"\uffff", "\"\\uFFFF\""},
                      StyleCase{"\ufffe", "\"\\uFFFE\""},
                      StyleCase{"q\"\\\t", "\"q\\\"\\\\\\t\""}, StyleCase{"😀\t", "\"😀\\t\""},
                      // A multi-line text that cannot be a literal block stays on one line.
                      StyleCase{"line one \nline two", "\"line one \\nline two\""},
                      StyleCase{"ends with space\n ", "\"ends with space\\n \""},
                      StyleCase{"tab\tline\nnext", "\"tab\\tline\\nnext\""}));

// Texts with line feeds become literal blocks indented two columns deeper.
INSTANTIATE_TEST_SUITE_P(
    Literal, YamlStyles,
    ::testing::Values(StyleCase{"a\nb", "|-\n  a\n  b\n"}, StyleCase{"a\n\nb", "|-\n  a\n\n  b\n"},
                      StyleCase{"a\n", "|\n  a\n"}, StyleCase{"a\n\n", "|+\n  a\n\n"},
                      StyleCase{"\n", "|2+\n\n"}, StyleCase{"\nx\n", "|2\n\n  x\n"},
                      StyleCase{" x\ny", "|2-\n   x\n  y\n"}, StyleCase{"x\n  y", "|-\n  x\n    y\n"},
                      StyleCase{"😀\n#x: y", "|-\n  😀\n  #x: y\n"}));

// The description starts with a line feed, so its block header carries the indicator 2: content
// sits at column 4, two right of the key's column 2, and the extra two-space indent of the item
// line is kept as text. One final line feed gives the header no chomping sign. Fields come in the
// writer's order, title, description, version, and empty paths are written as '{}'.
TEST(YamlWriter, InfoDescriptionIsALiteralBlockUnderItsKey) {
    Document d;
    d.info.title = "T";
    d.info.version = "0.1.0";
    d.info.description = "\n# Title\n\n  - indented item\nlast\n";
    EXPECT_EQ(to_yaml(d),
              "openapi: 3.1.0\n"
              "info:\n"
              "  title: T\n"
              "  description: |2\n"
              "\n"
              "    # Title\n"
              "\n"
              "      - indented item\n"
              "    last\n"
              "  version: 0.1.0\n"
              "paths: {}\n");
}

// Sequences under a key start at the key's own column, a mapping or sequence as a list item begins
// on the dash line, empty containers are written as '[]' and '{}', and the members of 'map' come
// out sorted, 'empty' before 'inner'. Numbers keep their form: 1.0 keeps '.0', -3 stays whole,
// 1e16 stays in exponent form and 0.5f prints as 0.5.
TEST(YamlWriter, BlockLayout) {
    JsonValue v = JsonValue::object({
        {"list", JsonValue::array({"a", JsonValue::object({{"k", 1}, {"m", JsonValue::object()}}),
                                   JsonValue::array({"x", "y"}), JsonValue::array(), JsonValue::object(),
                                   "two\nlines"})},
        {"map", JsonValue::object({{"inner", JsonValue::object({{"deep", true}})}, {"empty", JsonValue::array()}})},
        {"nothing", nullptr},
        {"numbers", JsonValue::array({1.0, -3, 1e16, 0.5f})},
    });
    // "two\nlines" as a list item becomes a literal block whose content sits two columns right of
    // the dash.
    EXPECT_EQ(to_yaml(v),
              "list:\n"
              "- a\n"
              "- k: 1\n"
              "  m: {}\n"
              "- - x\n"
              "  - y\n"
              "- []\n"
              "- {}\n"
              "- |-\n"
              "  two\n"
              "  lines\n"
              "map:\n"
              "  empty: []\n"
              "  inner:\n"
              "    deep: true\n"
              "nothing: null\n"
              "numbers:\n"
              "- 1.0\n"
              "- -3\n"
              "- 1e16\n"
              "- 0.5\n");
}

// The nullable string's type becomes a list whose 'null' is quoted to stay a string, the text
// example "12345" is quoted while the integer one is not, the $ref text is quoted because it
// starts with '#', and property names are sorted while type, required and properties keep the
// schema's order.
TEST(YamlWriter, SchemaPieces) {
    Schema s = object()
                   .required_property("role", ref("Role"))
                   .property("content", string().nullable().description("a\nb"))
                   .property("note", string().example("12345"))
                   .property("count", integer().example(12345));
    EXPECT_EQ(to_yaml(s),
              "type: object\n"
              "required:\n"
              "- role\n"
              "properties:\n"
              "  content:\n"
              "    type:\n"
              "    - string\n"
              "    - 'null'\n"
              "    description: |-\n"
              "      a\n"
              "      b\n"
              "  count:\n"
              "    type: integer\n"
              "    example: 12345\n"
              "  note:\n"
              "    type: string\n"
              "    example: '12345'\n"
              "  role:\n"
              "    $ref: '#/components/schemas/Role'\n");
}

TEST(YamlWriter, NoDocumentMarkersAndOneFinalLineFeed) {
    Document d;
    d.info.title = "T";
    d.info.version = "1";
    d.tags = std::vector<Tag>{{"last", "ends\n\n"}};
    const std::string yaml = to_yaml(d);
    // 15 characters is exactly "openapi: 3.1.0\n", so the text must begin with that line.
    EXPECT_EQ(yaml.substr(0, 15), "openapi: 3.1.0\n");
    const std::string tail = "tags:\n- name: last\n  description: |+\n    ends\n\n";
    // Tags are the last member, so the text must end with this keep-chomped description, its blank
    // line included, and nothing after it.
    EXPECT_TRUE(yaml.ends_with(tail)) << yaml;
    // No document start or end marker may appear anywhere in the text.
    EXPECT_EQ(yaml.find("---"), std::string::npos);
    EXPECT_EQ(yaml.find("..."), std::string::npos);
}

// The enum items stand at column 4, so each block's content stands at column 6. " lead\nnext"
// opens with a space and needs the indicator 2, "keep\n\n" keeps its blank line with '+', and a
// lone "\n" gives '|2+' with one empty line; 'example' must still follow at its own column.
TEST(YamlWriter, LiteralBlocksInSequenceItemsStandTwoColumnsRightOfTheDash) {
    Schema s = object().property(
        "mode", string().enum_values({"one\ntwo", " lead\nnext", "keep\n\n", "\n"}).example("after"));
    EXPECT_EQ(to_yaml(s),
              "type: object\n"
              "properties:\n"
              "  mode:\n"
              "    type: string\n"
              "    enum:\n"
              "    - |-\n"
              "      one\n"
              "      two\n"
              "    - |2-\n"
              "       lead\n"
              "      next\n"
              "    - |+\n"
              "      keep\n"
              "\n"
              "    - |2+\n"
              "\n"
              "    example: after\n");
}

// The item's later keys align with its first key at column 4, two right of the dash, and the
// nested list's dashes sit at that same column.
TEST(YamlWriter, MappingInASequenceItemHoldsSequencesMappingsAndBlocks) {
    JsonValue v = JsonValue::object({{"outer", JsonValue::object({{"items", JsonValue::array({JsonValue::object({
                                                                      {"list", JsonValue::array({"a", "b"})},
                                                                      {"map", JsonValue::object({{"k", "v"}})},
                                                                      {"text", "x\ny"},
                                                                  })})}})}});
    EXPECT_EQ(to_yaml(v),
              "outer:\n"
              "  items:\n"
              "  - list:\n"
              "    - a\n"
              "    - b\n"
              "    map:\n"
              "      k: v\n"
              "    text: |-\n"
              "      x\n"
              "      y\n");
}

// A key stands on its member's line: a key with a line feed cannot be a
// literal block and is double-quoted.
TEST(YamlWriter, KeyWithALineFeedStaysOnItsLine) {
    // "ends\n" sorts before "two\nlines", and the key inside the list item is double-quoted too.
    JsonValue v = JsonValue::object({{"two\nlines", "v"}, {"ends\n", JsonValue::array({JsonValue::object({{"a\nb", 1}})})}});
    EXPECT_EQ(to_yaml(v),
              "\"ends\\n\":\n"
              "- \"a\\nb\": 1\n"
              "\"two\\nlines\": v\n");
}
