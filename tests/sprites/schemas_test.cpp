// The sprite component schemas and named responses, each compared as written
// JSON with the text expected of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/example_values.hpp"
#include "openapi/writers.hpp"
#include "sprites/jobs.hpp"
#include "sprites/requests.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"
#include "support/standard_responses.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

// Compile-time checks: all five types provide schemas, as schema_case requires, and the three job
// answers are also ResponseTypes, the ones whose response() the named-response test calls.
static_assert(SchemaProvider<SpriteGenerateRequest>);
static_assert(SchemaProvider<SpriteAnimateRequest>);
static_assert(SchemaProvider<SpriteGenerateJobCreated>);
static_assert(SchemaProvider<SpriteAnimateJobAccepted>);
static_assert(SchemaProvider<SpriteJobData>);
static_assert(ResponseType<SpriteGenerateJobCreated>);
static_assert(ResponseType<SpriteAnimateJobAccepted>);
static_assert(ResponseType<SpriteJobData>);

// The three job answers, as the components and the named responses write them.
constexpr std::string_view kGenerateJobCreatedJson = R"json(
{"type": "object", "description": "Sprite generation job created response", "required": ["job_id"],
 "properties": {
  "job_id": {"type": "string", "description": "Job ID — poll GET /v1/sprite/job/{job_id} until status is \"completed\""}}}
)json";

// Shared by the component row and the named-response row, so the schema inside the answer is
// checked against the same text as the component; both job_id and status are required here, unlike
// the generate answer, which requires only job_id.
constexpr std::string_view kAnimateJobAcceptedJson = R"json(
{"type": "object", "description": "Sprite animation job accepted response (202)", "required": ["job_id", "status"],
 "properties": {
  "job_id": {"type": "string", "description": "Job ID — poll GET /v1/sprite/job/{job_id} until status is \"completed\""},
  "status": {"type": "string",
             "description": "Current job status: \"pending\", \"processing\", \"completed\", or \"failed\""}}}
)json";

// Properties appear in alphabetical key order, and compared texts must match key order, so the
// writer has to emit them this way. error, progress and result carry only a description and no
// type, so any JSON value is allowed there, while the timestamps that may be missing are typed as
// string or null.
constexpr std::string_view kJobDataJson = R"json(
{"type": "object", "description": "Sprite job status and result", "required": ["id", "status", "created_at"],
 "properties": {
  "created_at": {"type": "string", "description": "ISO 8601 timestamp of when the job was created"},
  "error": {"description": "Error details (only present when status is \"failed\")"},
  "finished_at": {"type": ["string", "null"],
                  "description": "ISO 8601 timestamp of when the job finished (if finished)"},
  "id": {"type": "string", "description": "Unique job ID"},
  "progress": {"description": "Job progress info (may be present while processing)"},
  "result": {"description": "Job result (only present when status is \"completed\"). Contains output asset URLs such as\n`spritesheet_url` (PNG spritesheet) and `gif_url` (animated GIF)."},
  "started_at": {"type": ["string", "null"], "description": "ISO 8601 timestamp of when the job started (if started)"},
  "status": {"type": "string",
             "description": "Current job status: \"pending\", \"processing\", \"completed\", or \"failed\""}}}
)json";

using test_support::schema_case;
using test_support::SchemaCase;

// No sprite type names another, so every collector appends nothing.
const std::vector<SchemaCase>& schema_cases() {
    // Built once and shared; no row passes collected names, so each defaults to empty. String
    // contents pass through compact() unchanged, so the escaped quotes and newlines inside the
    // descriptions must be written exactly as the writer escapes them.
    static const std::vector<SchemaCase> cases = {
        schema_case<SpriteGenerateRequest>("SpriteGenerateRequest", R"json(
{"type": "object",
 "description": "Sprite generation request\n\n# Examples\n- **Minimal**: `{\"prompt\": \"A pixel art warrior character\"}`\n- **Custom size**: `{\"prompt\": \"A pixel art dragon\", \"width\": 256, \"height\": 256}`\n- **Named**: `{\"prompt\": \"Wizard sprite\", \"name\": \"wizard\", \"description\": \"A robed wizard character\"}`",
 "required": ["prompt"],
 "properties": {
  "description": {"type": ["string", "null"], "description": "Asset description"},
  "height": {"type": ["integer", "null"], "format": "int32",
             "description": "Image height in pixels (128–1024, default 512)", "maximum": 1024, "minimum": 128},
  "name": {"type": ["string", "null"], "description": "Asset name (defaults to a generated name)"},
  "project_id": {"type": ["string", "null"], "description": "Project UUID to associate this sprite with"},
  "prompt": {"type": "string", "description": "The prompt describing the sprite to generate"},
  "width": {"type": ["integer", "null"], "format": "int32",
            "description": "Image width in pixels (128–1024, default 512)", "maximum": 1024, "minimum": 128}},
 "example": {"height": 256, "prompt": "A pixel art warrior character facing right, game sprite style", "width": 256}}
)json"),
        schema_case<SpriteAnimateRequest>("SpriteAnimateRequest", R"json(
{"type": "object",
 "description": "Sprite animation request\n\n# Examples\n- **Basic**: `{\"asset_id\": \"a1b2c3d4-e5f6-7890-abcd-ef1234567890\"}`\n- **With motion**: `{\"asset_id\": \"...\", \"motion_prompt\": \"walking cycle\", \"frames\": 8, \"loop\": true}`",
 "required": ["asset_id"],
 "properties": {
  "asset_id": {"type": "string", "description": "UUID of the source image asset to animate into a spritesheet"},
  "duration": {"type": ["number", "null"], "format": "float",
               "description": "Animation duration in seconds (provider-dependent default)"},
  "frames": {"type": ["integer", "null"], "format": "int32",
             "description": "Number of frames to generate (provider-dependent default)"},
  "loop": {"type": ["boolean", "null"], "description": "Whether the animation should loop"},
  "model": {"type": ["string", "null"], "description": "Animation model variant: \"standard\" or \"new\""},
  "motion_prompt": {"type": ["string", "null"],
                    "description": "Optional motion description to guide the animation (e.g. \"walking cycle\", \"idle breathing\")"},
  "project_id": {"type": ["string", "null"], "description": "Project UUID to associate this animation with"}},
 "example": {"asset_id": "a1b2c3d4-e5f6-7890-abcd-ef1234567890", "frames": 8, "loop": true,
             "motion_prompt": "walking cycle animation"}}
)json"),
        schema_case<SpriteGenerateJobCreated>("SpriteGenerateJobCreated", kGenerateJobCreatedJson),
        schema_case<SpriteAnimateJobAccepted>("SpriteAnimateJobAccepted", kAnimateJobAcceptedJson),
        schema_case<SpriteJobData>("SpriteJobData", kJobDataJson),
    };
    return cases;
}

// Each is written exactly, under its own name, and equally on every call.
TEST(SpriteSchemas, EachComponentIsWrittenExactly) { test_support::expect_schemas_written_exactly(schema_cases()); }

// With every row's names empty, each collector run after "Earlier" must leave the list holding
// that one pair alone.
TEST(SpriteSchemas, NoTypeNamesAnother) { test_support::expect_schema_collectors_append(schema_cases()); }

// The example numbers stay integers, the loop flag a boolean, the bounds whole numbers.
TEST(SpriteSchemas, ExampleAndBoundValuesKeepTheirKinds) {
    const openapi::Schema generate = SpriteGenerateRequest::schema();
    // Two casts: the top-level schema to an object, then its width property, which is itself held
    // as an ObjectSchema carrying the bounds.
    const auto& width = generate.as<openapi::ObjectSchema>().properties.at("width").as<openapi::ObjectSchema>();
    // The expected bounds are Numbers built from std::int64_t, so the check holds them to the
    // integer form rather than a floating one.
    EXPECT_EQ(width.minimum, openapi::Number(std::int64_t{128}));
    EXPECT_EQ(width.maximum, openapi::Number(std::int64_t{1024}));
    // The default of 512 exists only in the description text; no default value is set on the
    // schema.
    EXPECT_FALSE(width.default_.has_value());

    const openapi::Schema animate = SpriteAnimateRequest::schema();
    // The example must equal a JSON object whose frames value is the integer 8 and whose loop
    // value is the boolean true, not strings or other kinds.
    EXPECT_EQ(*animate.as<openapi::ObjectSchema>().example,
              openapi::JsonValue::object({{"asset_id", "a1b2c3d4-e5f6-7890-abcd-ef1234567890"},
                                          {"motion_prompt", "walking cycle animation"},
                                          {"frames", 8},
                                          {"loop", true}}));
}

// ---------------------------------------------------------------------------
// Named responses

struct ResponseCase {
    // The component name the response is expected to carry.
    std::string_view name;
    // Called twice per row, to check that the builder gives equal responses.
    NamedResponse (*build)();
    // Held as std::string because json_response builds the expected text at run time.
    std::string expected_json;
};

using test_support::json_response;

TEST(SpriteNamedResponses, EachIsWrittenExactlyWithItsObjectInline) {
    // Each expected text comes from json_response, given the description, the component's schema
    // text and an example, so the schema appears written out inline in the response rather than as
    // a reference.
    const std::vector<ResponseCase> cases = {
        {"SpriteGenerateJobCreated", &SpriteGenerateJobCreated::response,
         json_response("Sprite generation job created response", kGenerateJobCreatedJson,
                       R"json({"job_id": "a1b2c3d4-e5f6-7890-abcd-ef1234567890"})json")},
        {"SpriteAnimateJobAccepted", &SpriteAnimateJobAccepted::response,
         json_response("Sprite animation job accepted response (202)", kAnimateJobAcceptedJson,
                       R"json({"job_id": "a1b2c3d4-e5f6-7890-abcd-ef1234567890", "status": "pending"})json")},
        {"SpriteJobData", &SpriteJobData::response,
         json_response("Sprite job status and result", kJobDataJson, R"json(
{"created_at": "2026-02-18T12:00:00Z", "id": "a1b2c3d4-e5f6-7890-abcd-ef1234567890",
 "result": {"gif_url": "https://storage.quorvex.example/sprites/animation.gif?token=example-token",
            "spritesheet_url": "https://storage.quorvex.example/sprites/sheet.png?token=example-token"},
 "status": "completed"})json")},
    };
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const NamedResponse named = c.build();
        EXPECT_EQ(named.name, c.name);
        EXPECT_EQ(compact(openapi::to_json(named.response)), compact(c.expected_json));
        // A second build must equal the first, so the response does not change between calls.
        EXPECT_EQ(named.response, c.build().response);
    }
}

// The addresses in the job example keep their fixed paths and parameter on
// whatever site they name; the site must be one reserved for examples.
TEST(SpriteNamedResponses, JobExampleDownloadAddressesUseTheExampleSiteAndToken) {
    const std::string site(kExampleStorageSite);
    const std::string token(kExampleDownloadToken);
    // The storage site must be an https address whose host ends in the reserved .example suffix.
    EXPECT_TRUE(site.starts_with("https://"));
    EXPECT_TRUE(site.ends_with(".example"));
    EXPECT_FALSE(token.empty());
    // None of these characters may appear in the token, since each would end or alter the query
    // value or the address, e.g. & would start a new parameter and # a fragment.
    EXPECT_EQ(token.find_first_of("&#%?= "), std::string::npos);

    const NamedResponse named = SpriteJobData::response();
    // find returns a pointer, null when the response has no application/json content; the ASSERT
    // stops the test before it is dereferenced.
    const openapi::MediaType* json = named.response.content.find("application/json");
    ASSERT_NE(json, nullptr);
    ASSERT_TRUE(json->example.has_value());
    // The example must hold a JsonMap at the top and again under result; std::get throws
    // std::bad_variant_access if either is another kind, and at throws std::out_of_range if result
    // is missing.
    const auto& result = std::get<openapi::JsonMap>(std::get<openapi::JsonMap>(json->example->storage()).at("result").storage());
    // Each address is the site, a fixed path and the query ?token= followed by the token, so only
    // site and token vary.
    EXPECT_EQ(result.at("spritesheet_url"), openapi::JsonValue(site + "/sprites/sheet.png?token=" + token));
    EXPECT_EQ(result.at("gif_url"), openapi::JsonValue(site + "/sprites/animation.gif?token=" + token));
}

}  // namespace
