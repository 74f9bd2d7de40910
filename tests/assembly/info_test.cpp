// The information block and its Markdown description.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <string_view>
#include <vector>

#include "document.hpp"
#include "links.hpp"
#include "openapi/writers.hpp"

namespace {

namespace links = developer_api::links;

// Joins three pieces into one std::string so a link constant can be spliced into the middle of a
// description line; LinkAddresses passes an empty third piece to join only two.
std::string cat(std::string_view a, std::string_view b, std::string_view c) {
    return std::string(a) + std::string(b) + std::string(c);
}

// The description line by line, without the line feeds.
const std::vector<std::string> kDescriptionLines = {
    /*  1 */ "",
    /*  2 */ "The **Quorvex API** gives AI tools to developers for building their own AI powered games/mods",
    /*  3 */ "or players for powering AI games that supports local AI models.",
    /*  4 */ "",
    /*  5 */ "## Prerequisites",
    /*  6 */ "",
    /*  7 */ cat("* Download and run the latest version of the Quorvex App at ", links::product_site, "."),
    /*  8 */ "",
    /*  9 */ "## Calling the API",
    /* 10 */ "",
    /* 11 */ "The Quorvex API is hosted at `http://127.0.0.1:<port>` while the App is running. The default",
    /* 12 */ "port is **4315**, but if that port is already in use by another application, the API will",
    /* 13 */ "automatically bind to an available port instead.",
    /* 14 */ "",
    /* 15 */ "To discover the actual port, read the `api.port` file from the app config directory:",
    /* 16 */ "",
    /* 17 */ "| Platform | Path |",
    /* 18 */ "|----------|------|",
    /* 19 */ "| macOS | `~/Library/Application Support/game.quorvex.client/api.port` |",
    /* 20 */ "| Windows | `%APPDATA%/game.quorvex.client/api.port` |",
    /* 21 */ "| Linux | `~/.config/game.quorvex.client/api.port` |",
    /* 22 */ "",
    /* 23 */ "The file contains the port number as plain text. It is created when the API starts and",
    /* 24 */ "**removed when the app exits cleanly**, so its presence also indicates the app is running.",
    /* 25 */ "",
    /* 26 */ "Because `http://localhost` doesn't work due to IPv6 conflicts, always use `http://127.0.0.1:<port>` directly.",
    /* 27 */ "",
    /* 28 */ "You can also access the API via the Swagger UI at `http://127.0.0.1:<port>/docs` where you",
    /* 29 */ "can interact with the API directly.",
    /* 30 */ "",
    /* 31 */ "## Creating a game [For Game Developers Only]",
    /* 32 */ "",
    /* 33 */ cat("Before you start using the API create your game in the [Developer Dashboard](", links::developer_dashboard, "). And make"),
    /* 34 */ "note of the Game Client Id - no need to publish the game yet.",
    /* 35 */ "",
    /* 36 */ "## Authentication [For Game Developers Only]",
    /* 37 */ "",
    /* 38 */ "Users must be authenticated in the Quorvex App for the API to work.",
    /* 39 */ "",
    /* 40 */ "Put your Game Client Id in a `quorvex-game-key` header of all your requests. Your Game Client Id",
    /* 41 */ cat("can be found in the [Developer Dashboard](", links::developer_dashboard, ") under your game."),
    /* 42 */ "",
    /* 43 */ "We also highly recommend `pinging the health end point every 60s`, this allows us to calculate your game's `time-spent`",
    /* 44 */ "and time-spent is used to calculate your game's revenue share in our reward program partly.",
    /* 45 */ "",
    /* 46 */ "## Mod resources [For Game Developers Only]",
    /* 47 */ "",
    /* 48 */ "If your mod uses AI for several features, name the feature each call is for in a `quorvex-resource`",
    /* 49 */ "header, for example `quorvex-resource: planning-tasks`. Players can then pick a different model for",
    /* 50 */ "each feature in the Quorvex App (chat model, provider and thinking, plus image, voice, embedding and",
    /* 51 */ "video models where the feature uses them). Without a choice, the call uses your suggestion (see",
    /* 52 */ "below) or the player's default.",
    /* 53 */ "",
    /* 54 */ "* A key is lowercase letters, digits and hyphens, starting with a letter or digit, at most 64",
    /* 55 */ "  characters. The App trims and lowercases the value; a key that is still invalid is ignored and",
    /* 56 */ "  logged once.",
    /* 57 */ "* Keep sending `quorvex-game-key`: features are looked up within your game. Ask us to register your",
    /* 58 */ "  game's features and their keys; once your mod ships a key, keep it unchanged.",
    /* 59 */ "* The header works on every endpoint, including the NPC API. Calls through an AI config profile",
    /* 60 */ "  (`/<profile>/v1/...`) ignore it, since the profile decides the models.",
    /* 61 */ "* A call is never refused because of the header. An unknown key is served as if it were absent.",
    /* 62 */ "",
    /* 63 */ "### Suggesting a model",
    /* 64 */ "",
    /* 65 */ "Next to `quorvex-resource`, send `quorvex-suggested-model` with the model you recommend for that",
    /* 66 */ "call, for example `quorvex-suggested-model: deepseek_v3_2`. The value is an `id` from",
    /* 67 */ "`GET /v1/catalog/models` (`?kind=llm|image_gen|image_edit|tts|embedding|video`); for chat it may be",
    /* 68 */ "a provider's `id`, which also picks the provider. A player who turns your mod on in the App runs each",
    /* 69 */ "feature on your suggestion unless they choose their own model for it.",
    /* 70 */ "",
    /* 71 */ "* Send it per call, with a model of that call's kind (a chat model on chat calls, an embedding",
    /* 72 */ "  model on embedding calls). Don't set it as a default header on every request.",
    /* 73 */ "* It only works on a feature we registered for that kind; ask us to add a kind to a feature.",
    /* 74 */ "* The free chat model can't be suggested. A patron-only model suggested to a player who is not a",
    /* 75 */ "  patron, or an unknown or retired one, is not used: the player's default serves instead.",
    /* 76 */ "* Embedding is stricter, since another model would write vectors your store can't read: a known",
    /* 77 */ "  embedding model that can't be used fails the call (400 for a retired one, 402 for a patron-only",
    /* 78 */ "  one) instead of falling back. Keep your embedding suggestion stable across versions.",
    /* 79 */ "",
    /* 80 */ "## Getting Help",
    /* 81 */ "",
    /* 82 */ cat("If you have any questions or need help, please join our [Discord server](", links::community_chat_invite, ")."),
    /* 83 */ "",
    /* 84 */ "## Web API",
    /* 85 */ "",
    /* 86 */ cat("If your game does not allow access to localhost (127.0.0.1) or it is a multiplayer game, you can use our [Web API](", links::web_api_reference, ") instead."),
    /* 87 */ "",
    /* 88 */ "## Alternative API format",
    /* 89 */ "",
    /* 90 */ "The **Alternative API format** section provides compatibility endpoints for applications that use **Whisper STT** (OpenAI-compatible speech-to-text) or **ElevenLabs TTS** (text-to-speech) API formats.",
    /* 91 */ "",
    /* 92 */ "These endpoints use the **same underlying models** selected by the user in the Quorvex App - they simply provide a familiar API format for easier integration with existing applications.",
    /* 93 */ "",
    /* 94 */ "<b>NOTE:</b> By using this API you agree to our",
};

// Rebuilds the expected description by ending every table entry with a line feed. The empty first
// entry therefore gives the leading "\n", and the text ends with exactly one line feed after the
// last entry, so 94 entries give 94 line feeds.
std::string expected_description() {
    std::string text;
    for (const std::string& line : kDescriptionLines) text += line + "\n";
    return text;
}

// Splits on line feeds and keeps only text that a line feed ends. An empty string yields no lines,
// "a\nb\n" yields {"a", "b"}, and two feeds in a row yield an empty entry between them.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Each pass takes the text from start up to the next line feed, then moves start one past that
    // feed; the loop ends when no further feed is found.
    for (std::string::size_type lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    // After the loop, start equals the size only when the text is empty or ends with a line feed.
    // Any unterminated tail fails this non-fatal check and is left out of the returned lines.
    EXPECT_EQ(start, text.size()) << "text after the last line feed";
    return lines;
}

// Compares line by line first so that a failure names the first differing line, counted from 1 as
// in the table. The whole-string comparison then ties the result to the exact joining rule of
// expected_description.
TEST(DocumentInfo, DescriptionIsTheNinetyFourLines) {
    const openapi::Info info = developer_api::build_document().info;
    // A fatal assertion, because the dereference below needs a value to be present.
    ASSERT_TRUE(info.description.has_value());
    const std::vector<std::string> lines = split_lines(*info.description);
    // The count is asserted fatally because the loop indexes kDescriptionLines, which has exactly
    // 94 entries, with every index of lines.
    ASSERT_EQ(lines.size(), 94u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], kDescriptionLines[i]) << "line " << i + 1;
    EXPECT_EQ(*info.description, expected_description());
}

// Checks properties that hold apart from the exact wording: total length, first and last bytes,
// allowed characters, no trailing spaces, and which lines are indented.
TEST(DocumentInfo, DescriptionShape) {
    const std::string text = *developer_api::build_document().info.description;
    // The fixed text accounts for 4947 bytes and each spliced link adds its own length. The
    // dashboard address is spliced into two description lines, hence the factor 2, so a link
    // constant can change without breaking this count.
    const std::size_t link_bytes = links::product_site.size() + 2 * links::developer_dashboard.size() +
                                   links::community_chat_invite.size() + links::web_api_reference.size();
    EXPECT_EQ(text.size(), 4947u + link_bytes);
    // The description opens with its empty first line, so its first byte is a line feed.
    EXPECT_EQ(text.front(), '\n');
    EXPECT_TRUE(text.ends_with("<b>NOTE:</b> By using this API you agree to our\n"));
    // Allows only line feed and printable ASCII from 0x20 through 0x7E, so tabs, carriage returns
    // and any byte above 0x7E fail. The byte's value is printed on failure.
    for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
    // A space directly before a line feed would be a trailing space at the end of some line.
    EXPECT_EQ(text.find(" \n"), std::string::npos) << "trailing space";
    const std::vector<std::string> lines = split_lines(text);
    std::vector<std::size_t> indented;
    // Indented lines are numbered from 1 to match the labels in kDescriptionLines. The expected
    // set lists the two-space continuation lines of the bullet items.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("  ")) indented.push_back(i + 1);
    EXPECT_EQ(indented, (std::vector<std::size_t>{55, 56, 58, 60, 72, 75, 77, 78}));
}

TEST(DocumentInfo, LinkAddresses) {
    for (std::string_view link : {links::product_site, links::developer_dashboard, links::web_api_reference,
                                  links::terms_of_service, links::community_chat_invite})
        EXPECT_TRUE(link.starts_with("https://")) << link;
    EXPECT_EQ(links::product_site.find('/', 8), std::string_view::npos) << "the site address has no path";
    // cat with an empty third piece joins only the site address and the path.
    EXPECT_EQ(links::developer_dashboard, cat(links::product_site, "/profile/developer", ""));
    EXPECT_EQ(links::web_api_reference, cat(links::product_site, "/docs/api-reference", ""));
    EXPECT_EQ(links::terms_of_service, cat(links::product_site, "/devtos", ""));
}

TEST(DocumentInfo, Members) {
    const openapi::Info info = developer_api::build_document().info;
    EXPECT_EQ(info.title, "Quorvex Developer API");
    EXPECT_EQ(info.version, "0.1.0");
    // The terms field must hold the full text of the link constant.
    EXPECT_EQ(info.termsOfService, std::string(links::terms_of_service));

    // Serializes a freshly built document, so the JSON is checked apart from the Info value read
    // above.
    std::string json;
    openapi::write_json(developer_api::build_document(), json);
    // The fragment fixes a four-space indentation for info's members and the key order
    // termsOfService, contact, license, version. It also shows that a license with an empty name
    // is still written, and that a comma follows info's closing brace, so info is not the last
    // top-level member.
    EXPECT_NE(json.find("    \"termsOfService\": \"" + std::string(links::terms_of_service) + "\",\n"
                        "    \"contact\": {\n"
                        "      \"name\": \"brunnix ai\"\n"
                        "    },\n"
                        "    \"license\": {\n"
                        "      \"name\": \"\"\n"
                        "    },\n"
                        "    \"version\": \"0.1.0\"\n"
                        "  },\n"),
              std::string::npos);
}

// Only line feeds are replaced by backslash-n. The match therefore holds only while the
// description has no double quote, backslash or other control character, and the writer leaves
// every other character as it is.
TEST(DocumentInfo, DescriptionInJson) {
    std::string json;
    openapi::write_json(developer_api::build_document(), json);
    std::string escaped;
    for (char c : expected_description()) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    // Anchors the description at four-space indentation, directly before termsOfService.
    EXPECT_NE(json.find("\n    \"description\": \"" + escaped + "\",\n    \"termsOfService\""), std::string::npos);
}

TEST(DocumentInfo, DescriptionInYaml) {
    const std::string yaml = openapi::to_yaml(developer_api::build_document());
    // A literal block that begins with an empty line needs an indentation
    // indicator; the single final line feed needs no chomping indicator.
    EXPECT_NE(yaml.find("\n  description: |2\n\n    The **Quorvex API** gives"), std::string::npos);
    // Loading the YAML back checks that the literal block yields the exact text, including the
    // leading empty line and the single final line feed.
    const YAML::Node root = YAML::Load(yaml);
    EXPECT_EQ(root["info"]["description"].as<std::string>(), expected_description());
    // The empty license name must load as an empty string.
    EXPECT_EQ(root["info"]["license"]["name"].as<std::string>(), "");
}

}  // namespace
