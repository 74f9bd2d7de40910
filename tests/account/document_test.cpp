// The account, catalogue, log and profile operations as the assembled
// document carries them: each under its path and method, and their schemas
// and named responses under their names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/account_operations.hpp"
#include "account/catalog_operations.hpp"
#include "account/joules.hpp"
#include "account/logs_operations.hpp"
#include "account/profiles_operations.hpp"
#include "catalog/catalog_entries.hpp"
#include "catalog/catalog_models.hpp"
#include "document.hpp"
#include "logs/ingest_upload_response.hpp"
#include "profiles/ai_profile_list_entry.hpp"
#include "registration.hpp"

namespace {

using namespace developer_api;

struct Registered {
    std::string_view path;
    std::optional<openapi::Operation> openapi::PathItem::*slot;
    openapi::Operation expected;
};

TEST(AccountInTheDocument, EachOperationStandsAloneInItsSlot) {
    const openapi::Document document = build_document();
    const std::vector<Registered> cases = {
        {"/login/web/{game_client_id}", &openapi::PathItem::post, tagged_operation<login_to_web>()},
        {"/joules", &openapi::PathItem::get, tagged_operation<get_joules>()},
        {"/catalog/models", &openapi::PathItem::get, tagged_operation<list_catalog_models>()},
        {"/logs/upload", &openapi::PathItem::post, tagged_operation<ingest_upload>()},
        {"/ai_profiles", &openapi::PathItem::get, tagged_operation<list_ai_profiles>()},
    };
    for (const Registered& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = document.paths.items.find(std::string(c.path));
        ASSERT_NE(found, document.paths.items.end());
        openapi::PathItem item = found->second;
        ASSERT_TRUE((item.*c.slot).has_value());
        EXPECT_TRUE(*(item.*c.slot) == c.expected);
        (item.*c.slot).reset();
        EXPECT_TRUE(item == openapi::PathItem{});
    }
}

TEST(AccountInTheDocument, SchemasAndResponsesStandUnderTheirNames) {
    const openapi::Document document = build_document();
    const auto& schemas = document.components->schemas;
    const std::vector<std::pair<std::string_view, openapi::Schema>> expected_schemas = {
        {"Joules", Joules::schema()},
        {"CatalogPrice", CatalogPrice::schema()},
        {"CatalogProvider", CatalogProvider::schema()},
        {"CatalogModel", CatalogModel::schema()},
        {"CatalogModels", CatalogModels::schema()},
        {"IngestUploadResponse", IngestUploadResponse::schema()},
        {"AiProfileListEntry", AiProfileListEntry::schema()},
    };
    for (const auto& [name, schema] : expected_schemas) {
        SCOPED_TRACE(name);
        const auto found = schemas.find(std::string(name));
        ASSERT_NE(found, schemas.end());
        EXPECT_TRUE(found->second == schema);
    }
    // The token is a named response only.
    EXPECT_FALSE(schemas.contains("WebApiToken"));

    const auto& responses = document.components->responses;
    for (const NamedResponse& named : {Joules::response(), WebApiToken::response(), CatalogModels::response()}) {
        SCOPED_TRACE(named.name);
        const auto found = responses.find(named.name);
        ASSERT_NE(found, responses.end());
        EXPECT_TRUE(found->second == named.response);
    }
}

// "Profiles" stands on the profile discovery but not among the declared tags.
TEST(AccountInTheDocument, ProfilesTagIsNotDeclared) {
    const openapi::Document document = build_document();
    for (const openapi::Tag& tag : *document.tags) EXPECT_NE(tag.name, "Profiles");
    EXPECT_EQ(document.paths.items.at("/ai_profiles").get->tags, std::vector<std::string>{"Profiles"});
}

}  // namespace
