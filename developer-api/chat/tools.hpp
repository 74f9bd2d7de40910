// The tools that a chat request offers the model (Tool, Function, Parameters,
// Property) and the tool calls that the model makes (ToolCall, FunctionCall):
// each a typed value with its JSON conversion and a named schema type.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

// The function that a tool call names.
struct FunctionCall {
    std::string name;
    std::string arguments;  // the call's arguments encoded as JSON text

    static constexpr std::string_view schema_name = "FunctionCall";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    openapi::JsonValue to_json_value() const;
};

// One tool call requested by the model, in a request's history or in an answer.
struct ToolCall {
    std::optional<std::int32_t> index = std::nullopt;
    std::optional<std::string> id = std::nullopt;
    std::optional<std::string> type = std::nullopt;
    FunctionCall function;

    static constexpr std::string_view schema_name = "ToolCall";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<FunctionCall>(list); }

    // Absent index, id and type are left out.
    openapi::JsonValue to_json_value() const;
};

// The definition of one function parameter: an arbitrary JSON object.
struct Property {
    std::map<std::string, openapi::JsonValue> entries;

    static constexpr std::string_view schema_name = "Property";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    openapi::JsonValue to_json_value() const;
};

// The parameters object of a function.
struct Parameters {
    std::string type;
    std::map<std::string, Property> properties{};
    std::optional<std::vector<std::string>> required = std::nullopt;

    static constexpr std::string_view schema_name = "Parameters";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Property>(list); }

    // An absent required list is left out.
    openapi::JsonValue to_json_value() const;
};

// The function definition that a tool carries.
struct Function {
    std::string name;
    std::string description;
    std::optional<Parameters> parameters = std::nullopt;

    static constexpr std::string_view schema_name = "Function";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Parameters>(list); }

    // Absent parameters are written as null.
    openapi::JsonValue to_json_value() const;
};

// A tool that the model may call.
struct Tool {
    std::string type;
    Function function;

    static constexpr std::string_view schema_name = "Tool";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<Function>(list); }

    openapi::JsonValue to_json_value() const;
};

}  // namespace developer_api
