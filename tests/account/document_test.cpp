// The account, catalogue, log and profile operations as the assembled
// document carries them: each under its path and method, and their schemas
// and named responses under their names.
#include <gtest/gtest.h>

#include <string>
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
#include "support/cases.hpp"

namespace {

using namespace developer_api;

TEST(AccountInTheDocument, EachOperationStandsAloneInItsSlot) {
    const openapi::Document document = build_document();
    test_support::expect_alone_under_its_path<login_to_web>(document);
    test_support::expect_alone_under_its_path<get_joules>(document);
    test_support::expect_alone_under_its_path<list_catalog_models>(document);
    test_support::expect_alone_under_its_path<ingest_upload>(document);
    test_support::expect_alone_under_its_path<list_ai_profiles>(document);
}

TEST(AccountInTheDocument, SchemasAndResponsesStandUnderTheirNames) {
    const openapi::Document document = build_document();
    test_support::expect_components_registered<Joules, CatalogPrice, CatalogProvider, CatalogModel, CatalogModels,
                                               IngestUploadResponse, AiProfileListEntry>(document);
    // The token is a named response only.
    EXPECT_FALSE(document.components->schemas.contains("WebApiToken"));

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
