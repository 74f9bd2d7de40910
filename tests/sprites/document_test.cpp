// The sprite area as the assembled document carries it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document.hpp"
#include "openapi/writers.hpp"
#include "registration.hpp"
#include "sprites/jobs.hpp"
#include "sprites/requests.hpp"
#include "sprites/sprite_operations.hpp"

namespace {

using namespace developer_api;

// This row pairs a schema name with the schema it should be filed under in the document.
struct Registered {
    std::string name;
    openapi::Schema schema;
};

// The pack expands to one row per type, in the order the types are given. Each type is read
// through its schema_name and schema().
template <SchemaProvider... Ts>
std::vector<Registered> schemas_of() {
    return {Registered{std::string(Ts::schema_name), Ts::schema()}...};
}

TEST(SpriteInTheDocument, OperationsSchemasAndResponsesStandUnderTheirNames) {
    // The whole document is built, not just the sprite area.
    const openapi::Document document = build_document();
    const auto& paths = document.paths.items;
    // The paths are asserted first so that the at() calls below cannot throw on a missing path.
    ASSERT_TRUE(paths.contains("/sprite/generate") && paths.contains("/sprite/animate") &&
                paths.contains("/sprite/job/{job_id}"));
    // The slot of the path item is compared with the tagged form of the operation, the one that
    // carries its tag.
    EXPECT_EQ(paths.at("/sprite/generate").post, tagged_operation<sprite_generate>());
    EXPECT_EQ(paths.at("/sprite/animate").post, tagged_operation<sprite_animate>());
    EXPECT_EQ(paths.at("/sprite/job/{job_id}").get, tagged_operation<sprite_get_job>());

    for (const Registered& expected : schemas_of<SpriteGenerateRequest, SpriteGenerateJobCreated, SpriteAnimateRequest,
                                                 SpriteAnimateJobAccepted, SpriteJobData>()) {
        SCOPED_TRACE(expected.name);
        // components is dereferenced as an optional. find is used so that a missing name is
        // reported by the assert rather than thrown.
        const auto found = document.components->schemas.find(expected.name);
        ASSERT_NE(found, document.components->schemas.end());
        EXPECT_EQ(found->second, expected.schema);
    }

    const auto& responses = document.components->responses;
    // The three named responses are built fresh, and each must equal what the document filed under
    // its name.
    for (const NamedResponse& named :
         {SpriteGenerateJobCreated::response(), SpriteAnimateJobAccepted::response(), SpriteJobData::response()}) {
        SCOPED_TRACE(named.name);
        ASSERT_TRUE(responses.contains(named.name));
        EXPECT_EQ(responses.at(named.name), named.response);
    }
}

// The operations point at the schemas by reference; the named responses are
// filed among the components but nothing refers to them.
TEST(SpriteInTheDocument, NothingRefersToTheNamedResponses) {
    std::string text;
    // write_json writes the whole document into text, and the search runs over that output.
    openapi::write_json(build_document(), text);
    // A single missing substring is enough to show that no $ref anywhere in the output points into
    // the response components.
    EXPECT_EQ(text.find("#/components/responses/"), std::string::npos);
}

}  // namespace
