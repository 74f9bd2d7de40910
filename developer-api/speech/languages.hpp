// The languages of speech recognition: the languages it can use, the one set
// now and the request that sets it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces.hpp"

namespace developer_api {

struct LanguageInfo {
    std::string name;
    std::string code;

    static constexpr std::string_view schema_name = "LanguageInfo";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

struct SetLanguageRequest {
    std::string code;

    static constexpr std::string_view schema_name = "SetLanguageRequest";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The languages recognition can use: {"languages": [...]} inline under
// "application/json" with an empty description; not a component schema.
struct Languages {
    std::vector<LanguageInfo> languages;

    static NamedResponse response();
};

// The language set now: {"code", "name"} inline under "application/json" with
// an empty description; not a component schema.
struct Language {
    std::string code;
    std::string name;

    static NamedResponse response();
};

// Listing: the 200 Languages and the four standard statuses.
openapi::Responses list_languages_responses();
// Reading: the 200 Language and the four standard statuses.
openapi::Responses get_language_responses();
// Setting: an empty 200, the four standard statuses and 400 with the RequestError body.
openapi::Responses set_language_responses();

}  // namespace developer_api
