// The three sprite operations: each written exactly after its tag is added,
// their registration under their paths, and their schema collectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration.hpp"
#include "sprites/jobs.hpp"
#include "sprites/requests.hpp"
#include "sprites/sprite_operations.hpp"
#include "support/cases.hpp"

namespace {

using namespace developer_api;

// Compile-time checks that each sprite type satisfies OperationSpec, which operation_case,
// register_path and tagged_operation below require as template arguments; a type that stops
// meeting it fails the build here rather than inside a template.
static_assert(OperationSpec<sprite_generate>);
static_assert(OperationSpec<sprite_animate>);
static_assert(OperationSpec<sprite_get_job>);

using openapi::Method;
using test_support::operation_case;
using test_support::OperationCase;

// Each collector appends the request body's type, if the operation takes one,
// then the success answer's type.
const std::vector<OperationCase>& operation_cases() {
    // Built once, on the first call, and shared by every test below; each row holds the name,
    // path, method, the expected JSON of the tagged operation and the component names its
    // collector appends, request body first. The expected texts are compared after compact(), so
    // only their layout may differ from the writer's output, while key order and string escapes
    // must match.
    static const std::vector<OperationCase> cases = {
        operation_case<sprite_generate>("sprite_generate", "/sprite/generate", Method::Post, R"json(
{"tags": ["Sprite"], "summary": "Generate a sprite image",
 "description": "Enqueues an async image generation job and tags it as a sprite asset.\nReturns a `job_id` immediately — poll `GET /v1/sprite/job/{job_id}` until\n`status` is `\"completed\"`, then use the returned asset URL to download the sprite image.\nTo animate the result into a spritesheet, pass the resulting `asset_id` to `POST /v1/sprite/animate`.",
 "operationId": "sprite_generate",
 "requestBody": {"content": {"application/json": {"schema": {"$ref": "#/components/schemas/SpriteGenerateRequest"}}},
                 "required": true},
 "responses": {
  "200": {"description": "Job created successfully",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/SpriteGenerateJobCreated"}}}},
  "401": {"description": "Unauthenticated"},
  "402": {"description": "Insufficient credits"},
  "500": {"description": "Internal server error"}}}
)json",
                                        {"SpriteGenerateRequest", "SpriteGenerateJobCreated"}),
        operation_case<sprite_animate>("sprite_animate", "/sprite/animate", Method::Post, R"json(
{"tags": ["Sprite"], "summary": "Animate a sprite",
 "description": "Enqueues an async sprite animation job that converts an existing image asset into\nan animated spritesheet and GIF. Returns a `job_id` immediately — poll\n`GET /v1/sprite/job/{job_id}` until `status` is `\"completed\"`.\n\nRequires an `Idempotency-Key` header (any unique string, e.g. a UUID).\nCosts 100 joules per job.",
 "operationId": "sprite_animate",
 "parameters": [{"name": "Idempotency-Key", "in": "header",
                 "description": "Unique key to prevent duplicate jobs (e.g. a UUID)", "required": true,
                 "schema": {"type": "string"}}],
 "requestBody": {"content": {"application/json": {"schema": {"$ref": "#/components/schemas/SpriteAnimateRequest"}}},
                 "required": true},
 "responses": {
  "202": {"description": "Job enqueued or idempotent existing job returned",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/SpriteAnimateJobAccepted"}}}},
  "400": {"description": "Invalid request or missing Idempotency-Key"},
  "401": {"description": "Unauthenticated"},
  "402": {"description": "Insufficient credits"},
  "409": {"description": "Conflict — different job already exists for this idempotency key"},
  "500": {"description": "Internal server error"}}}
)json",
                                       {"SpriteAnimateRequest", "SpriteAnimateJobAccepted"}),
        operation_case<sprite_get_job>("sprite_get_job", "/sprite/job/{job_id}", Method::Get, R"json(
{"tags": ["Sprite"], "summary": "Get sprite job status",
 "description": "Returns the current status of a sprite generation or animation job.\nWhen `status` is `\"completed\"`, the response includes asset URLs for the spritesheet and GIF.",
 "operationId": "sprite_get_job",
 "parameters": [{"name": "job_id", "in": "path",
                 "description": "The job ID returned by POST /v1/sprite/generate or POST /v1/sprite/animate",
                 "required": true, "schema": {"type": "string"}}],
 "responses": {
  "200": {"description": "Job status retrieved",
          "content": {"application/json": {"schema": {"$ref": "#/components/schemas/SpriteJobData"}}}},
  "401": {"description": "Unauthenticated"},
  "404": {"description": "Job not found"},
  "500": {"description": "Internal server error"}}}
)json",
                                       {"SpriteJobData"}),
    };
    return cases;
}

// Written exactly once tagged; the builders set no tag and build equal operations.
TEST(SpriteOperations, EachTaggedOperationIsWrittenExactly) {
    // For each row, the tagged operation, compacted, must equal the row's text; the plain
    // builder's tags must be absent; and two builds must compare equal.
    test_support::expect_operations_written_exactly(operation_cases());
}

TEST(SpriteOperations, EachStandsAloneUnderItsPathAndMethod) {
    // Registers each operation into its own empty Paths, so it must produce exactly one path item
    // whose only filled slot is the row's method, holding the tagged operation.
    test_support::expect_operations_registered_alone(operation_cases());
}

TEST(SpriteOperations, RegisterUnderTheirOwnPathsAndMethods) {
    openapi::Paths paths;
    register_path<sprite_generate>(paths);
    register_path<sprite_animate>(paths);
    register_path<sprite_get_job>(paths);
    // The count of 3 holds only while the three paths stay distinct, since operations registered
    // under one path would share a single item.
    ASSERT_EQ(paths.items.size(), 3u);

    struct Expected {
        const char* path;
        openapi::Method method;
        const char* operation_id;
    };
    for (const Expected& e : {Expected{"/sprite/generate", openapi::Method::Post, "sprite_generate"},
                              Expected{"/sprite/animate", openapi::Method::Post, "sprite_animate"},
                              Expected{"/sprite/job/{job_id}", openapi::Method::Get, "sprite_get_job"}}) {
        SCOPED_TRACE(e.path);
        // ASSERT returns from the whole test body, so a missing path also skips the remaining
        // rows.
        ASSERT_TRUE(paths.items.contains(e.path));
        // A copy, not a reference: its slot is reset below, and the shared Paths stay untouched.
        openapi::PathItem item = paths.items.at(e.path);
        ASSERT_TRUE(item.slot(e.method).has_value());
        EXPECT_EQ(item.slot(e.method)->operationId, e.operation_id);
        EXPECT_EQ(*item.slot(e.method)->tags, std::vector<std::string>{"Sprite"});
        // Clearing the checked slot leaves a default PathItem only if nothing else was set on this
        // path, such as a second method slot.
        item.slot(e.method).reset();
        EXPECT_EQ(item, openapi::PathItem{});  // nothing else on the path
    }
}

// ---------------------------------------------------------------------------
// Collectors

TEST(SpriteOperationCollectors, AppendTheRequestTypeThenTheSuccessType) {
    // Each collector runs on a list already holding the pair "Earlier" and must leave "Earlier"
    // followed by the row's names, e.g. for sprite_generate: Earlier, SpriteGenerateRequest,
    // SpriteGenerateJobCreated.
    test_support::expect_operation_collectors_append(operation_cases());

    // Alone in a list, each collector gives exactly its names, each pair with
    // its type's schema.
    std::vector<test_support::CollectorCase> alone;
    // Repacks each row as a CollectorCase so the same collectors run again, this time on an empty
    // list.
    for (const OperationCase& c : operation_cases()) alone.push_back({c.name, c.collect, c.collected});
    // Every pair a collector appends must be a key of this map, and its schema() must equal that
    // type's schema(); sprite_get_job, having no request body, contributes only SpriteJobData.
    test_support::expect_collectors_give(alone, {{"SpriteGenerateRequest", SpriteGenerateRequest::schema()},
                                                 {"SpriteGenerateJobCreated", SpriteGenerateJobCreated::schema()},
                                                 {"SpriteAnimateRequest", SpriteAnimateRequest::schema()},
                                                 {"SpriteAnimateJobAccepted", SpriteAnimateJobAccepted::schema()},
                                                 {"SpriteJobData", SpriteJobData::schema()}});
}

}  // namespace
