// Expected JSON texts of the responses that every response set shares, and
// the builders that put a response and a whole response set together from
// their parts, written compactly (see support/json_text.hpp).
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace test_support {

// The four statuses of every response set.
inline constexpr std::string_view kUnauthorizedJson =
    R"json({"description": "The user must be authenticated in the Quorvex App."})json";
inline constexpr std::string_view kInsufficientCreditsJson = R"json({"description": "Insufficient credits to complete the request.",
 "content": {"application/json": {"schema": {"$ref": "#/components/schemas/RequestError"}}}})json";
inline constexpr std::string_view kTooManyRequestsJson =
    R"json({"description": "Too many requests have been made to the server."})json";
inline constexpr std::string_view kInternalErrorJson = R"json({"description": "Internal server error"})json";

// The error object inline, with an empty description: the answer of each
// extra error status such as "400" or "404".
inline constexpr std::string_view kRequestErrorInlineJson = R"json({"description": "",
 "content": {"application/json": {"schema": {"type": "object", "required": ["message"],
   "properties": {"message": {"type": "string", "description": "Error message"}}}}}})json";

// An empty description and no content: the 200 of an operation that answers
// with nothing.
inline constexpr std::string_view kEmptyResponseJson = R"json({"description": ""})json";

// A response with a description and one "application/json" entry holding the
// schema, and the example after it when one is given.
inline std::string json_response(std::string_view description, std::string_view schema_json,
                                 std::string_view example_json = {}) {
    std::string text = R"json({"description": ")json" + std::string(description) +
                       R"json(", "content": {"application/json": {"schema": )json" + std::string(schema_json);
    if (!example_json.empty()) text += R"json(, "example": )json" + std::string(example_json);
    return text + "}}}";
}

// A response set: "200" the given success, the four standard statuses, and
// each extra (status, response) entry, all in ascending status order.
inline std::string response_set_json(std::string_view success_json,
                                     std::initializer_list<std::pair<std::string_view, std::string_view>> extras = {}) {
    std::map<std::string_view, std::string_view> by_status = {{"200", success_json},
                                                              {"401", kUnauthorizedJson},
                                                              {"402", kInsufficientCreditsJson},
                                                              {"429", kTooManyRequestsJson},
                                                              {"500", kInternalErrorJson}};
    for (const auto& [status, response] : extras) by_status.insert_or_assign(status, response);
    std::string text = "{";
    for (const auto& [status, response] : by_status) {
        if (text.size() > 1) text += ", ";
        text += '"';
        text += status;
        text += "\": ";
        text += response;
    }
    return text + "}";
}

}  // namespace test_support
