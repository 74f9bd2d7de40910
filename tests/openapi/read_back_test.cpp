// The YAML text, read by a real YAML parser, gives the same tree as the JSON
// text; and texts of every awkward kind come back unchanged from both.
#include <gtest/gtest.h>

#include <random>

#include "document.hpp"
#include "openapi/builders.hpp"
#include "openapi/writers.hpp"
#include "support/parsed_tree.hpp"

using namespace openapi;
using test_support::first_difference;
using test_support::parse_text;
using test_support::ParsedTree;

namespace {

// Both texts go through the same reader. An ASSERT here returns only from this helper, so a text
// that fails to parse ends this check while the calling test goes on; first_difference gives an
// empty string for equal trees and otherwise a description, shown with the YAML.
void expect_same_tree(const std::string& json, const std::string& yaml) {
    ParsedTree from_json, from_yaml;
    ASSERT_NO_THROW(from_json = parse_text(json)) << json;
    ASSERT_NO_THROW(from_yaml = parse_text(yaml)) << yaml;
    EXPECT_EQ(first_difference(from_json, from_yaml), "") << yaml;
}

// A document that uses every shape the writers know.
Document varied_document() {
    // The fields below hold texts that fall under different YAML style rules, so this one document
    // covers quoting, literal blocks, references and nesting.
    Document d;
    // The ': ' inside makes this a text that must be single-quoted, as the Quoted style cases
    // show.
    d.info.title = "Title: with colon";
    d.info.version = "0.1.0";
    // A leading line feed and a line indented two spaces mean its literal block needs an explicit
    // indentation indicator, as in the info description test of the writer.
    d.info.description = "\n# Heading\n\n  indented line\nlast line\n";
    d.info.termsOfService = "https://quorvex.example/devtos";
    d.info.license = License{};
    d.servers = std::vector<Server>{{"/v1", std::nullopt}};
    Operation op;
    op.summary = "Summary";
    op.description = "Two lines\nof text.";
    op.operationId = "op";
    op.tags = std::vector<std::string>{"System"};
    MediaType body = media(ref("Req"));
    Example e;
    // 0.7f is widened from single precision, 12345 and "12345" must come back as a number and a
    // string, and the stream text mixes braces, quotes and blank lines.
    e.value = JsonValue::object({{"temperature", 0.7f}, {"n", 12345}, {"s", "12345"}, {"big", 1e16},
                                 {"stream", "data: {\"a\": 1}\n\ndata: [DONE]\n\n"},
                                 {"list", JsonValue::array({JsonValue::array({1, 2}), JsonValue::object(), "x"})}});
    body.examples["1_text"] = e;
    body.examples["empty"] = Example{};
    body.examples["shared"] = Reference{"#/components/examples/Shared", "Note: shared", ""};
    op.requestBody = request_body("application/json", body);
    op.responses["200"] = response("", "application/json", media(object().required_property("v", string())));
    op.responses["401"] = response("The user must be authenticated.");
    // The last text holds single quotes, which a single-quoted scalar writes doubled.
    op.responses["404"] = Reference{"#/components/responses/EmptyResponse", "", "'404'"};
    PathItem item;
    item.post = op;
    d.paths.add_path_item("/games/{game_id}/data/user", item);
    Components c;
    // "true" and "null" would read back as a boolean and a null and a lone "-" is an indicator, so
    // the enum texts must be quoted to stay strings.
    c.schemas.emplace("Req", object()
                                 .required_property("messages", array(ref("Message")).description("Messages"))
                                 .property("tools", array(ref("Tool")).nullable())
                                 .property("usage", optional_ref("Usage", "Usage: stats"))
                                 .property("max", integer().format("int32").minimum(0.0).maximum(0.5))
                                 .property("any", any_value().description("Set to {\"type\": \"json\"}"))
                                 .property("enum", string().enum_values({"true", "null", "a b", "-"})));
    c.responses.emplace("EmptyResponse", Response{});
    c.responses.emplace("Same", Reference{"#/components/responses/EmptyResponse", "true", "null"});
    d.components = c;
    // A description ending in two line feeds needs keep chomping to keep both.
    d.tags = std::vector<Tag>{{"System", std::nullopt}, {"3D Model", "Ends\n\n"}};
    return d;
}

}  // namespace

// The JSON text serves as the reference tree; the YAML of the same document must parse to it.
TEST(ReadBack, VariedDocument) {
    const Document d = varied_document();
    std::string json;
    write_json(d, json);
    expect_same_tree(json, to_yaml(d));
}

TEST(ReadBack, GeneratedDocument) {
    const Document d = developer_api::build_document();
    std::string json;
    write_json(d, json);
    expect_same_tree(json, to_yaml(d));
}

TEST(ReadBack, RandomTextsAsKeysAndValues) {
    // Pieces that stress every style rule, joined at random.
    const std::vector<std::string> pieces = {
        "a", "Z", " ", "  ", "\t", "\n", "\r", std::string("\0", 1), "\x01", "\x1b", "\x1f", "\x7f",
        "\u0085", "\u0090", "\u00a0", "\u2028", "\u2029", "\ufeff", "\uffff", "é", "→", "😀", "'", "\"",
        "\\", "#", ",", "[", "]", "{", "}", "&", "*", "!", "|", ">", "%", "@", "`", "-", "?", ":", ": ",
        " #", "---", "...", "null", "~", "true", "False", "12", "-7", "0.5", ".5", "1e3", "0x1F", "0o7",
        "0b1", ".inf", ".NaN", "0", "+", ".", "e", "_", "/"};
    // A fixed seed makes every run draw the same texts, so a failing round repeats.
    std::mt19937 random(20261213);
    auto random_text = [&] {
        std::string text;
        // Zero to six pieces, so the empty text is among the cases.
        const int count = static_cast<int>(random() % 7);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        return text;
    };

    for (int round = 0; round < 300; ++round) {
        JsonMap members;
        std::vector<std::pair<std::string, std::string>> expected;
        for (int i = 0; i < 8; ++i) {
            // The '#' and index keep the keys of one round distinct even when the random parts
            // match, e.g. two empty draws give "#0" and "#1", so insert_or_assign never
            // overwrites.
            std::string key = random_text() + "#" + std::to_string(i);  // keys differ
            std::string value = random_text();
            expected.emplace_back(key, value);
            // Each text is written twice, as an array item and again as key and value of a nested
            // object, so it is checked in both positions inside a sequence.
            members.insert_or_assign(key, JsonValue::array({value, JsonValue::object({{key, value}})}));
        }
        const JsonValue v(members);
        const std::string json = to_json(v);
        const std::string yaml = to_yaml(v);
        ParsedTree from_json, from_yaml;
        ASSERT_NO_THROW(from_json = parse_text(json)) << json;
        ASSERT_NO_THROW(from_yaml = parse_text(yaml)) << yaml;
        // Stops the test at the first mismatch, before the member checks below read from the tree.
        ASSERT_EQ(first_difference(from_json, from_yaml), "") << yaml;
        // And the texts themselves came back unchanged.
        for (const auto& [key, value] : expected) {
            bool found = false;
            // Linear search by key; if the YAML lost or altered the key, found stays false.
            for (const auto& [k, t] : from_yaml.members) {
                if (k != key) continue;
                found = true;
                // A text such as "null" or "12" must not come back as another kind.
                ASSERT_EQ(t.items.at(0).kind, ParsedTree::Kind::String) << yaml;
                EXPECT_EQ(t.items.at(0).text, value) << yaml;
                // The nested object's key must also be the original text.
                EXPECT_EQ(t.items.at(1).members.at(0).first, key) << yaml;
            }
            EXPECT_TRUE(found) << "key lost: " << key << "\n" << yaml;
        }
    }
}
