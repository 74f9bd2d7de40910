/*
 * Builds schemas and JSON values for tool definitions and for tool calls. The schemas point at one
 * another by name (Tool to Function to Parameters to Property, ToolCall to FunctionCall), while
 * to_json_value nests each child's converted value inline. Optional fields follow the two
 * json_fields rules: ToolCall's index, id and type and Parameters' required are dropped when
 * absent, while Function's parameters becomes null.
 */
#include "chat/tools.hpp"

#include "common/json_fields.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::insert_or_null;
using json_fields::insert_present;

Schema FunctionCall::schema() {
    return object()
        .required_property("name", string().description("The name of the function to call"))
        .required_property("arguments", string().description("The arguments to pass to the function, JSON encoded"))
        .description("Function call by the model");
}

// Arguments are copied as a string and never parsed, so JSON text such as {"x":1} stays one quoted
// string value.
JsonValue FunctionCall::to_json_value() const {
    return JsonValue::object({{"name", name}, {"arguments", arguments}});
}

Schema ToolCall::schema() {
    // Only function is required; index, id and type are nullable and may be missing.
    return object()
        .property("index", integer().nullable().format("int32").description(
                               "The index of this tool call in the array (only present in streaming responses)"))
        .property("id", string().nullable().description("Unique ID for this tool call"))
        .property("type", string().nullable().description(
                              "Type of the tool call, currently only \"function\" is supported"))
        .required_property("function", ref(FunctionCall::schema_name).description("Function call details"))
        .description("Tool call by the model");
}

// For a call with only id set, the result holds just id and function; the index and type keys do
// not appear.
JsonValue ToolCall::to_json_value() const {
    JsonValue result = JsonValue::object();
    insert_present(result, "index", index);
    insert_present(result, "id", id);
    insert_present(result, "type", type);
    result.insert("function", function.to_json_value());
    return result;
}

// Any key with any value is allowed, matching the open entries map that Property holds.
Schema Property::schema() {
    return object()
        .additional_properties(any_value().description("Arbitrary JSON object containing property definition"))
        .description("Property definition for parameters, supporting arbitrary JSON objects");
}

JsonValue Property::to_json_value() const {
    JsonValue result = JsonValue::object();
    // Entries are inserted in the map's sorted key order; an empty map gives {}.
    for (const auto& [key, value] : entries) result.insert(key, value);
    return result;
}

Schema Parameters::schema() {
    return object()
        .required_property("type", string().description("Type of the parameters object"))
        .property("properties", object()
                                    .property_names(string())
                                    .additional_properties(ref(Property::schema_name))
                                    .description("Properties of the parameters"))
        .property("required", array(string()).nullable().description("List of required properties"))
        .description("Parameters for a function, matching the Go structure");
}

JsonValue Parameters::to_json_value() const {
    JsonValue result = JsonValue::object();
    result.insert("type", type);
    JsonValue converted_properties = JsonValue::object();
    // properties is always written, as {} when the map is empty, unlike required, which is dropped
    // when absent.
    for (const auto& [name, property] : properties) converted_properties.insert(name, property.to_json_value());
    result.insert("properties", std::move(converted_properties));
    insert_present(result, "required", required);
    return result;
}

Schema Function::schema() {
    return object()
        .required_property("name", string().description("The name of the function"))
        .required_property("description", string().description("Description of what the function does"))
        .property("parameters", optional_ref(Parameters::schema_name, "Parameters the function accepts"))
        .description("Function definition for a tool");
}

JsonValue Function::to_json_value() const {
    JsonValue result = JsonValue::object({{"name", name}, {"description", description}});
    // Absent parameters become "parameters": null rather than a missing key.
    insert_or_null(result, "parameters", parameters);
    return result;
}

// The pattern admits only the exact text function, while to_json_value writes type as given.
Schema Tool::schema() {
    return object()
        .required_property("type", string()
                                       .description("Type of the tool, currently only \"function\" is supported")
                                       .pattern("^(function)$"))
        .required_property("function", ref(Function::schema_name).description("Function definition"))
        .description("Tool that can be called by the model");
}

JsonValue Tool::to_json_value() const {
    return JsonValue::object({{"type", type}, {"function", function.to_json_value()}});
}

}  // namespace developer_api
