/*
 * Describes and serialises the chat completion request body. Only messages is required in the
 * schema; every other field is an optional property, and to_json_value mirrors this by always
 * writing messages and then adding each optional field through insert_present, in the order the
 * schema lists them. response_format is described as any value, so whatever JSON it holds is
 * written as it stands.
 */
#include "chat/request.hpp"

#include "common/json_fields.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::field_value;
using json_fields::insert_present;

Schema ChatCompletionRequest::schema() {
    return object()
        .required_property("messages", array(ref(Message::schema_name)).description("Messages to complete"))
        .property("tools", array(ref(Tool::schema_name)).nullable().description("Optional tools the model may call"))
        .property("tool_choice", string().nullable().description("Controls how the model uses tools"))
        .property("stream", boolean().nullable().description(
                                "Whether to stream the response (used for documentation, actual streaming "
                                "determined by endpoint)"))
        .property("max_tokens", integer().nullable().format("int32").description(
                                    "The maximum number of tokens to generate in the completion"))
        .property("temperature", number().nullable().format("float").description(
                                     "What sampling temperature to use, between 0 and 2.\n"
                                     "Higher values like 0.8 will make the output more random, while lower values "
                                     "like 0.2 will make it more focused and deterministic."))
        .property("response_format", any_value().description(
                                         "Controls the output format of the model response.\n"
                                         "Set to {\"type\": \"json_object\"} for unstructured JSON output.\n"
                                         "Set to {\"type\": \"json_schema\", \"json_schema\": {...}} for "
                                         "schema-validated JSON output."))
        .description("Chat completion request");
}

JsonValue ChatCompletionRequest::to_json_value() const {
    // messages is written unconditionally, even when empty; e.g. example_1_text gives an object
    // holding only messages and stream, since its other optionals are absent.
    JsonValue result = JsonValue::object({{"messages", field_value(messages)}});
    insert_present(result, "tools", tools);
    insert_present(result, "tool_choice", tool_choice);
    insert_present(result, "stream", stream);
    insert_present(result, "max_tokens", max_tokens);
    insert_present(result, "temperature", temperature);
    insert_present(result, "response_format", response_format);
    return result;
}

}  // namespace developer_api
