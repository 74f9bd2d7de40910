// The schema collectors of the catalogue types and of the log upload and
// profile operations: which pairs they append, in which order, and that they
// append behind what the list already holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "account/joules.hpp"
#include "account/logs_operations.hpp"
#include "account/profiles_operations.hpp"
#include "catalog/catalog_entries.hpp"
#include "catalog/catalog_models.hpp"
#include "logs/ingest_upload_response.hpp"
#include "profiles/ai_profile_list_entry.hpp"

namespace {

using namespace developer_api;

// Maps a collected pair's name to the schema its type returns, so each pair can be checked against
// the full schema. A name outside these five fails the test, but an empty object schema is still
// returned so the loop can go on to the next pair.
openapi::Schema schema_named(std::string_view name) {
    if (name == "CatalogPrice") return CatalogPrice::schema();
    if (name == "CatalogProvider") return CatalogProvider::schema();
    if (name == "CatalogModel") return CatalogModel::schema();
    if (name == "IngestUploadResponse") return IngestUploadResponse::schema();
    if (name == "AiProfileListEntry") return AiProfileListEntry::schema();
    ADD_FAILURE() << "unexpected pair " << name;
    return openapi::object();
}

// One row of the table: the type or operation tested, its collector as a plain function pointer,
// and the names it should append, in order. Duplicates count: the CatalogModel row expects
// CatalogPrice twice.
struct CollectorCase {
    std::string_view owner;
    void (*collect)(NamedSchemaList&);
    std::vector<std::string> expected_names;
};

TEST(AccountCollectors, AppendTheirPairsBehindWhatTheListHolds) {
    // Leaf types expect nothing appended. The CatalogModels row is CatalogModel followed by
    // exactly the CatalogModel row's three names, so each type's own pair is expected ahead of the
    // pairs it pulls in.
    const std::vector<CollectorCase> cases = {
        {"Joules", &Joules::collect_schemas, {}},
        {"CatalogPrice", &CatalogPrice::collect_schemas, {}},
        {"IngestUploadResponse", &IngestUploadResponse::collect_schemas, {}},
        {"AiProfileListEntry", &AiProfileListEntry::collect_schemas, {}},
        {"CatalogProvider", &CatalogProvider::collect_schemas, {"CatalogPrice"}},
        {"CatalogModel", &CatalogModel::collect_schemas, {"CatalogPrice", "CatalogProvider", "CatalogPrice"}},
        {"CatalogModels",
         &CatalogModels::collect_schemas,
         {"CatalogModel", "CatalogPrice", "CatalogProvider", "CatalogPrice"}},
        {"ingest_upload", &ingest_upload::collect_schemas, {"IngestUploadResponse"}},
        {"list_ai_profiles", &list_ai_profiles::collect_schemas, {"AiProfileListEntry"}},
    };
    for (const CollectorCase& c : cases) {
        SCOPED_TRACE(c.owner);
        NamedSchemaList list;
        // A pair placed before collecting shows that the collector appends behind existing entries
        // and keeps them.
        list.push_back({"Earlier", [] { return openapi::Schema(openapi::string()); }});
        c.collect(list);
        // ASSERT stops this case when the size is off, since the indexed loop below would
        // otherwise read past the end of the list.
        ASSERT_EQ(list.size(), c.expected_names.size() + 1);
        EXPECT_EQ(list.front().name, "Earlier");
        for (std::size_t i = 0; i < c.expected_names.size(); ++i) {
            // Offset by one to skip the "Earlier" pair.
            const NamedSchema& pair = list[i + 1];
            EXPECT_EQ(pair.name, c.expected_names[i]) << i;
            // Each pair holds the full schema of its type, not a reference.
            EXPECT_TRUE(pair.schema() == schema_named(pair.name)) << pair.name;
        }
    }
}

}  // namespace
