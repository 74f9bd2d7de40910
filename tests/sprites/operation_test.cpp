// The three sprite operations: each written exactly after its tag is added,
// their registration under their paths, and their schema collectors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "openapi/writers.hpp"
#include "registration.hpp"
#include "sprites/jobs.hpp"
#include "sprites/requests.hpp"
#include "sprites/sprite_operations.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;

static_assert(OperationSpec<sprite_generate>);
static_assert(OperationSpec<sprite_animate>);
static_assert(OperationSpec<sprite_get_job>);

struct OperationCase {
    std::string_view id;
    openapi::Operation (*tagged)();
    openapi::Operation (*build)();
    std::string_view expected_json;
};

template <OperationSpec X>
OperationCase operation_case(std::string_view id, std::string_view expected_json) {
    return {id, &tagged_operation<X>, &X::operation, expected_json};
}

const std::vector<OperationCase>& operation_cases() {
    static const std::vector<OperationCase> cases = {
        operation_case<sprite_generate>("sprite_generate", R"json(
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
)json"),
        operation_case<sprite_animate>("sprite_animate", R"json(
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
)json"),
        operation_case<sprite_get_job>("sprite_get_job", R"json(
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
)json"),
    };
    return cases;
}

TEST(SpriteOperations, EachTaggedOperationIsWrittenExactly) {
    for (const OperationCase& c : operation_cases()) {
        SCOPED_TRACE(std::string(c.id));
        EXPECT_EQ(compact(openapi::to_json(c.tagged())), compact(c.expected_json));
    }
}

TEST(SpriteOperations, BuildersSetNoTagAndBuildEqualOperations) {
    for (const OperationCase& c : operation_cases()) {
        SCOPED_TRACE(std::string(c.id));
        const openapi::Operation operation = c.build();
        EXPECT_FALSE(operation.tags.has_value());
        EXPECT_EQ(operation, c.build());
    }
}

TEST(SpriteOperations, RegisterUnderTheirOwnPathsAndMethods) {
    openapi::Paths paths;
    register_path<sprite_generate>(paths);
    register_path<sprite_animate>(paths);
    register_path<sprite_get_job>(paths);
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
        ASSERT_TRUE(paths.items.contains(e.path));
        openapi::PathItem item = paths.items.at(e.path);
        ASSERT_TRUE(item.slot(e.method).has_value());
        EXPECT_EQ(item.slot(e.method)->operationId, e.operation_id);
        EXPECT_EQ(*item.slot(e.method)->tags, std::vector<std::string>{"Sprite"});
        item.slot(e.method).reset();
        EXPECT_EQ(item, openapi::PathItem{});  // nothing else on the path
    }
}

// ---------------------------------------------------------------------------
// Collectors

std::vector<std::string> names_of(const NamedSchemaList& list) {
    std::vector<std::string> names;
    for (const NamedSchema& pair : list) names.push_back(pair.name);
    return names;
}

TEST(SpriteOperationCollectors, AppendTheRequestTypeThenTheSuccessType) {
    struct Case {
        std::string_view owner;
        void (*collect)(NamedSchemaList&);
        std::vector<std::string> expected_names;
        std::vector<openapi::Schema (*)()> expected_builders;
    };
    const std::vector<Case> cases = {
        {"sprite_generate", &sprite_generate::collect_schemas,
         {"SpriteGenerateRequest", "SpriteGenerateJobCreated"},
         {&SpriteGenerateRequest::schema, &SpriteGenerateJobCreated::schema}},
        {"sprite_animate", &sprite_animate::collect_schemas,
         {"SpriteAnimateRequest", "SpriteAnimateJobAccepted"},
         {&SpriteAnimateRequest::schema, &SpriteAnimateJobAccepted::schema}},
        {"sprite_get_job", &sprite_get_job::collect_schemas, {"SpriteJobData"}, {&SpriteJobData::schema}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner));
        NamedSchemaList list;
        list.push_back({"Earlier", [] { return openapi::Schema(openapi::string()); }});
        c.collect(list);
        ASSERT_EQ(list.size(), c.expected_names.size() + 1);
        EXPECT_EQ(list.front().name, "Earlier");  // appended after what the list held
        list.erase(list.begin());
        EXPECT_EQ(names_of(list), c.expected_names);
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].schema(), c.expected_builders[i]()) << i;
    }
}

}  // namespace
