// The component schemas and named responses of the account, catalogue, log
// and profile operations, compared with hand-written expected JSON.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "account/expected_account_json.hpp"
#include "account/joules.hpp"
#include "catalog/catalog_entries.hpp"
#include "catalog/catalog_models.hpp"
#include "logs/ingest_upload_response.hpp"
#include "openapi/writers.hpp"
#include "profiles/ai_profile_list_entry.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;
using test_support::SchemaCase;
using test_support::schema_case;

// Compile-time checks of which static interfaces each type has: Joules satisfies both concepts, so
// it appears in schema_cases and in response_cases. A change to a type's static members that
// breaks one of these lines fails the build, not a test.
static_assert(SchemaProvider<Joules> && ResponseType<Joules>);
// WebApiToken satisfies ResponseType but not SchemaProvider, so it has a response case below and
// no schema case.
static_assert(ResponseType<WebApiToken> && !SchemaProvider<WebApiToken>);
// The three catalogue parts each satisfy SchemaProvider on their own, so each gets its own schema
// case.
static_assert(SchemaProvider<CatalogPrice> && SchemaProvider<CatalogProvider> && SchemaProvider<CatalogModel>);
static_assert(SchemaProvider<CatalogModels> && ResponseType<CatalogModels>);
// These two satisfy SchemaProvider only, so they have schema cases and no response cases.
static_assert(SchemaProvider<IngestUploadResponse> && !ResponseType<IngestUploadResponse>);
static_assert(SchemaProvider<AiProfileListEntry> && !ResponseType<AiProfileListEntry>);

// The table is a function-local static built on first use, so every test reads one shared vector
// in one order. A trailing name list matches the "$ref" targets of the expected JSON, in order and
// with repeats. For CatalogModel, price gives CatalogPrice, providers gives CatalogProvider, and
// that provider's own price gives CatalogPrice again. CatalogModels lists CatalogModel and then
// those same three names. Cases without a list have no "$ref" in their JSON.
const std::vector<SchemaCase>& schema_cases() {
    static const std::vector<SchemaCase> cases = {
        schema_case<Joules>("Joules", account_test::kJoulesSchemaJson),
        schema_case<CatalogPrice>("CatalogPrice", R"json(
{"type": "object", "description": "A price in Joules, per the unit the model's kind is billed in.",
 "required": ["joules", "per"],
 "properties": {
  "joules": {"type": "number", "format": "double",
             "description": "Joules per `per`, before any peak-hour multiplier", "example": 0.3},
  "per": {"type": "string",
          "description": "`1k_tokens` (chat, embedding), `1k_characters` (voice), `image`\n(image generation and editing) or `video` (one default clip: 5 s at 720p)",
          "example": "1k_tokens"}}}
)json"),
        schema_case<CatalogProvider>("CatalogProvider", R"json(
{"type": "object", "description": "One upstream provider of a chat model.", "required": ["id", "name", "price"],
 "properties": {
  "id": {"type": "string",
         "description": "What `quorvex-suggested-model` takes to suggest the model on this\nprovider. The model's own provider has the model's `id`.",
         "example": "deepseek_v3_2__deepinfra"},
  "name": {"type": "string", "description": "The provider's name", "example": "DeepInfra (FP4)"},
  "price": {"$ref": "#/components/schemas/CatalogPrice", "description": "The model's price on this provider"}}}
)json", {"CatalogPrice"}),
        schema_case<CatalogModel>("CatalogModel", R"json(
{"type": "object", "description": "One model of the Quorvex catalogue.",
 "required": ["id", "object", "kind", "name", "description", "price", "patron_only"],
 "properties": {
  "description": {"type": "string", "description": "A one-line description"},
  "id": {"type": "string", "description": "What `quorvex-suggested-model` takes to suggest this model",
         "example": "deepseek_v3_2"},
  "kind": {"type": "string",
           "description": "`llm` (chat), `image_gen`, `image_edit`, `tts` (voice), `embedding` or\n`video`. A model that does image generation and editing is listed under\nboth, with the same `id`.",
           "example": "llm"},
  "model_key": {"type": ["string", "null"],
                "description": "Embedding only: the name the `/v1/embeddings` body's `model` takes",
                "example": "text-embedding-3-small"},
  "name": {"type": "string", "description": "The model's name, as players see it", "example": "DeepSeek V3.2"},
  "object": {"type": "string", "description": "Always `model`", "example": "model"},
  "patron_only": {"type": "boolean",
                  "description": "Only patrons can use it: suggested to another player, their default\nmodel serves instead"},
  "price": {"$ref": "#/components/schemas/CatalogPrice", "description": "The model's base price"},
  "providers": {"type": "array", "items": {"$ref": "#/components/schemas/CatalogProvider"},
                "description": "Chat only: the providers that serve the model, its own first. Absent when\none provider serves it."},
  "thinking": {"type": ["boolean", "null"],
               "description": "Chat only: the model's default Thinking mode. Absent when the model has\nnone."}}}
)json", {"CatalogPrice", "CatalogProvider", "CatalogPrice"}),
        schema_case<CatalogModels>("CatalogModels", account_test::kCatalogModelsSchemaJson,
                                   {"CatalogModel", "CatalogPrice", "CatalogProvider", "CatalogPrice"}),
        schema_case<IngestUploadResponse>("IngestUploadResponse", R"json(
{"type": "object", "required": ["id", "filename", "size_bytes", "tags", "created_at"],
 "properties": {
  "created_at": {"type": "string"},
  "filename": {"type": "string"},
  "id": {"type": "string"},
  "size_bytes": {"type": "integer", "format": "int64"},
  "tags": {"type": "array", "items": {"type": "string"}}}}
)json"),
        schema_case<AiProfileListEntry>("AiProfileListEntry", R"json(
{"type": "object",
 "description": "A profile entry returned by the discovery endpoint, including a ready-to-use base URL.",
 "required": ["id", "name", "base_url"],
 "properties": {
  "base_url": {"type": "string",
               "description": "Ready-to-use base URL for this profile (e.g., `http://127.0.0.1:<port>/combat-narrator/v1`)"},
  "id": {"type": "string", "description": "Profile unique ID"},
  "name": {"type": "string", "description": "Profile name (also the URL path prefix)"}}}
)json"),
    };
    // Returns a reference to the static, so repeated calls neither rebuild nor copy the table.
    return cases;
}

// Each schema is written exactly under its own name, and two calls build equal
// schemas.
TEST(AccountSchemas, EachComponentIsWrittenExactly) {
    // Pins the table's size. Both helpers loop over whatever cases exist, so a dropped case would
    // otherwise pass unnoticed.
    ASSERT_EQ(schema_cases().size(), 7u);
    // The helper gets the whole table, so a failure can come from any of the seven types.
    test_support::expect_schemas_written_exactly(schema_cases());
}

// Each collector appends its pairs behind what the list holds, each pair with
// the full schema of its type, not a reference.
TEST(AccountSchemas, CollectorsAppendTheirPairsBehindWhatTheListHolds) {
    // Uses the same table as the test above, so the trailing name lists also fix the order of the
    // collected pairs.
    test_support::expect_schema_collectors_append(schema_cases());
}

// One named response to check: the name it must carry, a pointer to the type's static builder and
// the full expected JSON. Holding the builder instead of its result lets the test call it twice.
struct ResponseCase {
    std::string_view name;
    // A plain function pointer, so only static member functions such as &Joules::response fit
    // here.
    NamedResponse (*build)();
    // Held as text and compared only after compact(), so its layout does not matter.
    std::string expected_json;
};

// Builds the expected text of a response whose only body is application/json. Both arguments are
// pasted in as they are, so the description must hold no quote, backslash or newline to stay valid
// JSON. For example, ("Joules response", S) gives {"description": "Joules response", "content":
// {"application/json": {"schema": S}}}. An empty description gives "description": "".
std::string json_body_response(std::string_view description, std::string_view schema_json) {
    std::string text = R"json({"description": ")json";
    text += description;
    text += R"json(", "content": {"application/json": {"schema": )json";
    text += schema_json;
    text += "}}}";
    return text;
}

// Built once like schema_cases. The expected schemas reuse the shared constants, so a schema
// change needs editing in one place only.
const std::vector<ResponseCase>& response_cases() {
    static const std::vector<ResponseCase> cases = {
        {"Joules", &Joules::response, json_body_response("Joules response", account_test::kJoulesSchemaJson)},
        {"WebApiToken", &WebApiToken::response, json_body_response("", account_test::kWebApiTokenSchemaJson)},
        {"CatalogModels", &CatalogModels::response,
         json_body_response("The Quorvex model catalogue.", account_test::kCatalogModelsSchemaJson)},
    };
    return cases;
}

TEST(AccountNamedResponses, EachIsWrittenExactlyUnderItsName) {
    // Each case runs on its own, and SCOPED_TRACE adds the case name to any failure inside the
    // loop.
    for (const ResponseCase& c : response_cases()) {
        SCOPED_TRACE(c.name);
        const NamedResponse named = c.build();
        EXPECT_EQ(named.name, c.name);
        // Both sides go through compact(), so only content is compared and not the writer's
        // indentation.
        EXPECT_EQ(compact(openapi::to_json(named.response)), compact(c.expected_json));
        // A second call to the builder must yield an equal response, so the builder depends on no
        // state that changes between calls.
        EXPECT_TRUE(c.build().response == named.response);
    }
}

// A named response of a component type holds that type's schema inline, not a reference.
TEST(AccountNamedResponses, InlineSchemaEqualsTheComponentSchema) {
    // Compares against the component's own schema() value, so the inline copy and the registered
    // component can never drift apart. find is dereferenced without a null check here.
    EXPECT_TRUE(Joules::response().response.content.find("application/json")->schema == Joules::schema());
    EXPECT_TRUE(CatalogModels::response().response.content.find("application/json")->schema ==
                CatalogModels::schema());
}

// The tier names stand in one place, four distinct plain names; the
// description quotes each of them in turn between its fixed opening and
// closing texts.
TEST(AccountPatronTiers, DescriptionQuotesEveryTierNameInOrder) {
    // Each name is compared with every earlier one in seen, which proves the names are distinct.
    std::vector<std::string_view> seen;
    for (std::string_view name : kPatronTierNames) {
        EXPECT_FALSE(name.empty());
        // Rejects a quote, a backslash or a newline: any of these would need escaping once the
        // name is quoted inside the description.
        EXPECT_EQ(name.find_first_of("\"\\\n"), std::string_view::npos) << name;
        for (std::string_view other : seen) EXPECT_NE(name, other);
        seen.push_back(name);
    }
    // Counted after the loop, so a table of any other length fails even when every single name
    // passes.
    EXPECT_EQ(seen.size(), 4u);
    // The expected text fixes both the wording around the names and the order Bronze, Silver,
    // Gold, Platinum in which kPatronTierNames holds them.
    EXPECT_EQ(patron_tier_description(),
              "User's patron tier (\"Bronze\", \"Silver\", \"Gold\", \"Platinum\") or empty string if not a patron");
}

}  // namespace
