// The assembled document: its members, tags, server, registrations and totals.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assembly.hpp"
#include "document.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "support/operations.hpp"

namespace {

using developer_api::build_document;
using test_support::operations_of;

// Writes the document as JSON text. The tests parse that text with yaml-cpp and also search it as
// a raw string.
std::string json_text(const openapi::Document& document) {
    std::string text;
    openapi::write_json(document, text);
    return text;
}

// yaml-cpp walks map members in document order, so the comparisons below check member order as
// well as which members exist.
std::vector<std::string> keys_of(const YAML::Node& node) {
    std::vector<std::string> keys;
    for (const auto& member : node) keys.push_back(member.first.as<std::string>());
    return keys;
}

TEST(Document, HoldsExactlyItsMembers) {
    // YAML::Load reads the JSON text directly, since the written JSON is also valid YAML.
    const YAML::Node root = YAML::Load(json_text(build_document()));
    EXPECT_EQ(keys_of(root), (std::vector<std::string>{"openapi", "info", "servers", "paths", "components", "tags"}));
    // The version string is fixed exactly, so any change to the written "openapi" value fails
    // here.
    EXPECT_EQ(root["openapi"].as<std::string>(), "3.1.0");
    EXPECT_EQ(keys_of(root["info"]),
              (std::vector<std::string>{"title", "description", "termsOfService", "contact", "license", "version"}));
    EXPECT_EQ(keys_of(root["info"]["contact"]), std::vector<std::string>{"name"});
    EXPECT_EQ(keys_of(root["info"]["license"]), std::vector<std::string>{"name"});
    EXPECT_EQ(keys_of(root["components"]), (std::vector<std::string>{"schemas", "responses"}));
}

TEST(Document, DeclaredTagsInOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"System", "Health, web API authentication, and system information"},
        {"Chat", "Chat completions with AI models"},
        {"Catalog", "The Quorvex models a mod can suggest with quorvex-suggested-model"},
        {"STT", "Speech to text"},
        {"TTS", "Text to speech"},
        {"NPC", "NPC conversation management"},
        {"Image", "AI image generation and editing"},
        {"3D Model", "3D model generation from images"},
        {"Video", "AI video generation"},
        {"Sprite", "Sprite generation and animation"},
        {"Game Data", "User and global game data storage"},
        {"Debug", "Debug log upload"},
        {"Alternative API format",
         "Whisper STT and ElevenLabs TTS compatible endpoints. These use the same models selected in the Quorvex App."},
    };
    // Tags are checked by position, so reordering the declared tags fails just as renaming one
    // does.
    const YAML::Node tags = YAML::Load(json_text(build_document()))["tags"];
    ASSERT_EQ(tags.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(keys_of(tags[i]), (std::vector<std::string>{"name", "description"})) << i;
        EXPECT_EQ(tags[i]["name"].as<std::string>(), expected[i].first) << i;
        EXPECT_EQ(tags[i]["description"].as<std::string>(), expected[i].second) << i;
    }
}

TEST(Document, OneServer) {
    // Searches for an exact pretty-printed fragment. This pins the single "/v1" server and also
    // the writer's two-space indentation around it.
    EXPECT_NE(json_text(build_document()).find("\n  \"servers\": [\n    {\n      \"url\": \"/v1\"\n    }\n  ],\n"),
              std::string::npos);
}

TEST(Document, TwoCallsGiveTheSameDocumentAndText) {
    const openapi::Document first = build_document();
    const openapi::Document second = build_document();
    // Checks equality of the values first and then of both written forms, so neither writer may
    // add state that changes from call to call.
    EXPECT_TRUE(first == second);
    EXPECT_EQ(json_text(first), json_text(second));
    EXPECT_EQ(openapi::to_yaml(first), openapi::to_yaml(second));
}

// Runs the built generator through popen, with the arguments appended unquoted, and collects all
// of its standard output. It returns an empty string when popen fails, and the callers reject
// empty output.
std::string run_generator(const std::string& arguments) {
    std::string output;
    FILE* pipe = popen((std::string(GENERATOR_EXECUTABLE) + " " + arguments).c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer;
    // fread returns 0 at end of stream or on error, which ends the loop. Partial chunks are
    // appended by their real length n.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
    // pclose returns the child's exit status, so a generator that exits non-zero fails the test
    // even when it printed output.
    EXPECT_EQ(pclose(pipe), 0);
    return output;
}

TEST(Document, TwoRunsGiveTheSameText) {
    for (const char* form : {"json", "yaml"}) {
        const std::string first = run_generator(form);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, run_generator(form)) << form;
    }
    // The executable's JSON output equals the in-process text plus one trailing newline.
    EXPECT_EQ(run_generator("json"), json_text(build_document()) + "\n");
}

// The complete document has 44 paths, 50 operations, 89 component schemas, 28
// named responses and 13 tags.
TEST(Document, Totals) {
    const openapi::Document document = build_document();
    EXPECT_EQ(document.paths.items.size(), 44u);
    EXPECT_EQ(operations_of(document).size(), 50u);
    EXPECT_EQ(document.components->schemas.size(), 89u);
    EXPECT_EQ(document.components->responses.size(), 28u);
    EXPECT_EQ(document.tags->size(), 13u);
    EXPECT_EQ(document.servers->size(), 1u);
}

TEST(Document, EveryOperationCarriesOneKnownTag) {
    const openapi::Document document = build_document();
    // The set starts with these two names, so the membership check below accepts them alongside
    // every declared tag.
    std::set<std::string> known = {"Embeddings", "Profiles"};  // carried, but not declared
    for (const openapi::Tag& tag : *document.tags) known.insert(tag.name);
    for (const openapi::Operation* operation : operations_of(document)) {
        // Failure messages show value_or(""), so an operation without an id is still reported.
        ASSERT_TRUE(operation->tags.has_value()) << operation->operationId.value_or("");
        ASSERT_EQ(operation->tags->size(), 1u) << operation->operationId.value_or("");
        EXPECT_TRUE(known.contains(operation->tags->front())) << operation->tags->front();
    }
}

// Client generators name their methods after the operation ids, so no two
// operations may share one. The two model lists of the compatibility formats
// are told apart: the text-to-speech list keeps "get_models".
TEST(Document, EveryOperationIdIsUnique) {
    const openapi::Document document = build_document();
    // Counting every id, instead of stopping at the first repeat, lists each duplicated id with
    // its count.
    std::map<std::string, int> seen;
    for (const openapi::Operation* operation : operations_of(document)) {
        ASSERT_TRUE(operation->operationId.has_value());
        ++seen[*operation->operationId];
    }
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
    // The whisper list has the prefixed id, and that alone keeps it apart from "get_models".
    EXPECT_EQ(document.paths.items.at("/stt/whisper/models").get->operationId, "whisper_get_models");
}

TEST(Document, HealthIsRegisteredOnGetHealth) {
    const openapi::Document document = build_document();
    const auto found = document.paths.items.find("/health");
    ASSERT_NE(found, document.paths.items.end());
    const openapi::PathItem& item = found->second;
    ASSERT_TRUE(item.get.has_value());
    EXPECT_EQ(item.get->operationId, "health");
    EXPECT_EQ(item.get->tags, std::vector<std::string>{"System"});
    // delete_ carries a trailing underscore because delete is a C++ keyword.
    EXPECT_FALSE(item.put || item.post || item.delete_ || item.options || item.head || item.patch || item.trace);
    EXPECT_FALSE(item.summary || item.description || item.parameters);
}

// The final merge of the operations' schemas neither adds a name nor changes a schema.
TEST(Document, OperationSchemasAreAlreadyRegistered) {
    // Compares the registered set with a fresh collection. Each pair's schema() is called again
    // and must equal the stored schema.
    const openapi::Components registered = developer_api::registered_components();
    developer_api::NamedSchemaList list;
    developer_api::collect_operations_schemas(list);
    for (const developer_api::NamedSchema& pair : list) {
        const auto found = registered.schemas.find(pair.name);
        ASSERT_NE(found, registered.schemas.end()) << pair.name;
        EXPECT_TRUE(found->second == pair.schema()) << pair.name;
    }
    // Compares the whole component set, so a merge that added only a response would fail here too.
    EXPECT_TRUE(build_document().components == registered);
}

// Every "$ref" names a registered component schema.
TEST(Document, EveryReferenceResolves) {
    const openapi::Document document = build_document();
    const std::string text = json_text(document);
    const std::string marker = "\"$ref\": \"#/components/schemas/";
    int references = 0;
    // The search restarts at at + 1, so every occurrence of the marker is visited once. Each name
    // ends at the next quote.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const auto start = at + marker.size();
        const std::string name = text.substr(start, text.find('"', start) - start);
        EXPECT_TRUE(document.components->schemas.contains(name)) << name;
        ++references;
    }
    // Requiring at least one reference proves the marker matches the writer's format. Otherwise
    // the loop above would check nothing and pass.
    EXPECT_GT(references, 0);
    // No response is written as a reference: named responses appear inline.
    EXPECT_EQ(text.find("\"$ref\": \"#/components/responses/"), std::string::npos);
}

// Operations for the registration rules; each builder sets no tag of its own
// but the first, which shows that the tag is appended.
openapi::Operation operation_with_id(const char* id) {
    // Only the id is set, so any tag on the result must have been added by registration.
    openapi::Operation operation;
    operation.operationId = id;
    return operation;
}
// Has the members the registration templates read: a static path, method, tag and operation().
struct read_item {
    static constexpr std::string_view path = "/items/{id}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = "Items";
    static openapi::Operation operation() {
        openapi::Operation operation = operation_with_id("read_item");
        operation.tags = std::vector<std::string>{"Own"};
        return operation;
    }
};
struct delete_item {
    static constexpr std::string_view path = "/items/{id}";
    static constexpr openapi::Method method = openapi::Method::Delete;
    static constexpr std::string_view tag = "Items";
    static openapi::Operation operation() { return operation_with_id("delete_item"); }
};
// Same path and method as read_item, so registering it after read_item tests what happens to a
// slot that is already filled.
struct read_item_again {
    static constexpr std::string_view path = "/items/{id}";
    static constexpr openapi::Method method = openapi::Method::Get;
    static constexpr std::string_view tag = "Other";
    static openapi::Operation operation() { return operation_with_id("read_item_again"); }
};

// An operation is stored under get, put, post or delete only.
struct patch_item {
    static constexpr std::string_view path = "/items/{id}";
    static constexpr openapi::Method method = openapi::Method::Patch;
    static constexpr std::string_view tag = "Items";
    static openapi::Operation operation() { return operation_with_id("patch_item"); }
};
// patch_item differs from delete_item only in its method, so the concept rejects it on the method
// alone.
static_assert(developer_api::OperationSpec<delete_item>);
static_assert(!developer_api::OperationSpec<patch_item>);

TEST(Registration, TagIsAppendedToTheOperation) {
    EXPECT_EQ(developer_api::tagged_operation<delete_item>().tags, std::vector<std::string>{"Items"});
    // The builder's own tags come first and the spec's tag is added after them.
    EXPECT_EQ(developer_api::tagged_operation<read_item>().tags, (std::vector<std::string>{"Own", "Items"}));
}

TEST(Registration, SamePathJoinsOneItemAndATakenSlotKeepsTheFirst) {
    openapi::Paths paths;
    // delete_item is registered first, so joining read_item into the same path item must keep the
    // delete slot.
    developer_api::register_path<delete_item>(paths);
    developer_api::register_path<read_item>(paths);
    // read_item_again targets the get slot that is already taken, so it is dropped without error.
    developer_api::register_path<read_item_again>(paths);
    ASSERT_EQ(paths.items.size(), 1u);
    const openapi::PathItem& item = paths.items.at("/items/{id}");
    ASSERT_TRUE(item.get && item.delete_);
    EXPECT_EQ(item.get->operationId, "read_item");
    EXPECT_EQ(item.delete_->operationId, "delete_item");
    EXPECT_FALSE(item.put || item.post);
}

}  // namespace
