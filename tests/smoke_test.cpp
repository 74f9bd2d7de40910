/*
 * Checks that the JSON written for the built document opens with its openapi version member.
 */
#include <gtest/gtest.h>

#include "document.hpp"
#include "openapi/writers.hpp"

TEST(Smoke, DocumentStartsWithOpenapi) {
    std::string text;
    openapi::write_json(developer_api::build_document(), text);
    EXPECT_EQ(text.substr(0, 22), "{\n  \"openapi\": \"3.1.0\"");
}
