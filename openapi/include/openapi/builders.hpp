// Short builders for schemas and the other objects, so that a type's schema
// reads like the table that describes it:
//
//     return object()
//         .required_property("message", string().description("Error message"))
//         .description("...");
//
// Each builder holds the model value under construction; its setters are
// called on the temporary and hand it on, and the finished builder converts to
// a Schema (or to its variant with build()).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "openapi/model.hpp"

namespace openapi {

class ObjectBuilder {
public:
    explicit ObjectBuilder(SchemaType type) { s_.type = std::move(type); }

    // Turns the single type T into the list [T, "null"].
    ObjectBuilder&& nullable() &&;
    ObjectBuilder&& title(std::string text) && { s_.title = std::move(text); return std::move(*this); }
    ObjectBuilder&& format(std::string text) && { s_.format = std::move(text); return std::move(*this); }
    ObjectBuilder&& description(std::string text) && { s_.description = std::move(text); return std::move(*this); }
    ObjectBuilder&& default_value(JsonValue v) && { s_.default_ = std::move(v); return std::move(*this); }
    // "enum": the values in the given order.
    ObjectBuilder&& enum_values(std::vector<JsonValue> values) && { s_.enum_ = std::move(values); return std::move(*this); }
    ObjectBuilder&& required(std::string name) && { s_.required.push_back(std::move(name)); return std::move(*this); }
    // Inserts a property; an equal name replaces the earlier schema.
    ObjectBuilder&& property(std::string name, Schema schema) && {
        s_.properties.insert_or_assign(std::move(name), std::move(schema));
        return std::move(*this);
    }
    // A property that is also appended to `required`.
    ObjectBuilder&& required_property(std::string name, Schema schema) && {
        s_.required.push_back(name);
        s_.properties.insert_or_assign(std::move(name), std::move(schema));
        return std::move(*this);
    }
    ObjectBuilder&& additional_properties(Schema schema) && { s_.additionalProperties = Box<Schema>(std::move(schema)); return std::move(*this); }
    ObjectBuilder&& additional_properties(bool allowed) && { s_.additionalProperties = allowed; return std::move(*this); }
    ObjectBuilder&& property_names(Schema schema) && { s_.propertyNames = Box<Schema>(std::move(schema)); return std::move(*this); }
    ObjectBuilder&& deprecated(bool flag) && { s_.deprecated = flag; return std::move(*this); }
    ObjectBuilder&& example(JsonValue v) && { s_.example = std::move(v); return std::move(*this); }
    ObjectBuilder&& examples(std::vector<JsonValue> values) && { s_.examples = std::move(values); return std::move(*this); }
    ObjectBuilder&& write_only(bool flag) && { s_.writeOnly = flag; return std::move(*this); }
    ObjectBuilder&& read_only(bool flag) && { s_.readOnly = flag; return std::move(*this); }
    ObjectBuilder&& multiple_of(Number n) && { s_.multipleOf = n; return std::move(*this); }
    ObjectBuilder&& maximum(Number n) && { s_.maximum = n; return std::move(*this); }
    ObjectBuilder&& minimum(Number n) && { s_.minimum = n; return std::move(*this); }
    ObjectBuilder&& exclusive_maximum(Number n) && { s_.exclusiveMaximum = n; return std::move(*this); }
    ObjectBuilder&& exclusive_minimum(Number n) && { s_.exclusiveMinimum = n; return std::move(*this); }
    ObjectBuilder&& max_length(std::uint64_t n) && { s_.maxLength = n; return std::move(*this); }
    ObjectBuilder&& min_length(std::uint64_t n) && { s_.minLength = n; return std::move(*this); }
    ObjectBuilder&& pattern(std::string text) && { s_.pattern = std::move(text); return std::move(*this); }
    ObjectBuilder&& max_properties(std::uint64_t n) && { s_.maxProperties = n; return std::move(*this); }
    ObjectBuilder&& min_properties(std::uint64_t n) && { s_.minProperties = n; return std::move(*this); }
    ObjectBuilder&& content_encoding(std::string text) && { s_.contentEncoding = std::move(text); return std::move(*this); }
    ObjectBuilder&& content_media_type(std::string text) && { s_.contentMediaType = std::move(text); return std::move(*this); }

    ObjectSchema build() && { return std::move(s_); }
    operator Schema() && { return Schema(std::move(s_)); }

private:
    ObjectSchema s_;
};

class ArrayBuilder {
public:
    explicit ArrayBuilder(Schema items) { s_.items = Box<Schema>(std::move(items)); }

    // Turns the type "array" into the list ["array", "null"].
    ArrayBuilder&& nullable() && { s_.type = std::vector<Type>{Type::Array, Type::Null}; return std::move(*this); }
    ArrayBuilder&& title(std::string text) && { s_.title = std::move(text); return std::move(*this); }
    // The schemas of the first items, one for each position.
    ArrayBuilder&& prefix_items(std::vector<Schema> schemas) && { s_.prefixItems = std::move(schemas); return std::move(*this); }
    ArrayBuilder&& description(std::string text) && { s_.description = std::move(text); return std::move(*this); }
    ArrayBuilder&& deprecated(bool flag) && { s_.deprecated = flag; return std::move(*this); }
    ArrayBuilder&& example(JsonValue v) && { s_.example = std::move(v); return std::move(*this); }
    ArrayBuilder&& examples(std::vector<JsonValue> values) && { s_.examples = std::move(values); return std::move(*this); }
    ArrayBuilder&& default_value(JsonValue v) && { s_.default_ = std::move(v); return std::move(*this); }
    ArrayBuilder&& max_items(std::uint64_t n) && { s_.maxItems = n; return std::move(*this); }
    ArrayBuilder&& min_items(std::uint64_t n) && { s_.minItems = n; return std::move(*this); }
    ArrayBuilder&& unique_items(bool flag) && { s_.uniqueItems = flag; return std::move(*this); }

    ArraySchema build() && { return std::move(s_); }
    operator Schema() && { return Schema(std::move(s_)); }

private:
    ArraySchema s_;
};

class OneOfBuilder {
public:
    OneOfBuilder(bool all_of, std::vector<Schema> alternatives) {
        s_.all_of = all_of;
        s_.oneOf = std::move(alternatives);
    }

    OneOfBuilder&& title(std::string text) && { s_.title = std::move(text); return std::move(*this); }
    OneOfBuilder&& description(std::string text) && { s_.description = std::move(text); return std::move(*this); }
    OneOfBuilder&& default_value(JsonValue v) && { s_.default_ = std::move(v); return std::move(*this); }
    OneOfBuilder&& example(JsonValue v) && { s_.example = std::move(v); return std::move(*this); }
    OneOfBuilder&& examples(std::vector<JsonValue> values) && { s_.examples = std::move(values); return std::move(*this); }

    OneOfSchema build() && { return std::move(s_); }
    operator Schema() && { return Schema(std::move(s_)); }

private:
    OneOfSchema s_;
};

class AnyOfBuilder {
public:
    explicit AnyOfBuilder(std::vector<Schema> alternatives) { s_.anyOf = std::move(alternatives); }

    AnyOfBuilder&& description(std::string text) && { s_.description = std::move(text); return std::move(*this); }
    AnyOfBuilder&& default_value(JsonValue v) && { s_.default_ = std::move(v); return std::move(*this); }
    AnyOfBuilder&& example(JsonValue v) && { s_.example = std::move(v); return std::move(*this); }
    AnyOfBuilder&& examples(std::vector<JsonValue> values) && { s_.examples = std::move(values); return std::move(*this); }

    AnyOfSchema build() && { return std::move(s_); }
    operator Schema() && { return Schema(std::move(s_)); }

private:
    AnyOfSchema s_;
};

class RefBuilder {
public:
    // Appended rather than concatenated: GCC's -O3 reports a false overlap
    // (-Wrestrict) for prefix + std::string(component) in some callers.
    explicit RefBuilder(std::string_view component) {
        r_.ref = kSchemaRefPrefix;
        r_.ref += component;
    }

    RefBuilder&& description(std::string text) && { r_.description = std::move(text); return std::move(*this); }
    RefBuilder&& summary(std::string text) && { r_.summary = std::move(text); return std::move(*this); }

    Reference build() && { return std::move(r_); }
    operator Schema() && { return Schema(std::move(r_)); }

private:
    Reference r_;
};

// Typed schemas, one for each type name, and the untyped schema.
inline ObjectBuilder object() { return ObjectBuilder(Type::Object); }
inline ObjectBuilder string() { return ObjectBuilder(Type::String); }
inline ObjectBuilder integer() { return ObjectBuilder(Type::Integer); }
inline ObjectBuilder number() { return ObjectBuilder(Type::Number); }
inline ObjectBuilder boolean() { return ObjectBuilder(Type::Boolean); }
inline ObjectBuilder null_type() { return ObjectBuilder(Type::Null); }
// No "type" member: any JSON value.
inline ObjectBuilder any_value() { return ObjectBuilder(std::monostate{}); }

inline ArrayBuilder array(Schema items) { return ArrayBuilder(std::move(items)); }
inline OneOfBuilder one_of(std::vector<Schema> alternatives) { return OneOfBuilder(false, std::move(alternatives)); }
inline OneOfBuilder all_of(std::vector<Schema> alternatives) { return OneOfBuilder(true, std::move(alternatives)); }
inline AnyOfBuilder any_of(std::vector<Schema> alternatives) { return AnyOfBuilder(std::move(alternatives)); }

// A reference to the component schema of that name: "#/components/schemas/<name>".
inline RefBuilder ref(std::string_view component) { return RefBuilder(component); }

// An optional field of a named type: a one-of of the null schema and the
// reference, the field's description standing on the reference.
Schema optional_ref(std::string_view component, std::string description = {});

// Objects other than schemas.

// A media type holding only a schema.
MediaType media(Schema schema);
// A media type holding a schema and an example.
MediaType media(Schema schema, JsonValue example);
// A named example (of a media type's examples) that holds only its value.
Example example_value(JsonValue value);
// A response with a description and no content.
Response response(std::string description);
// A response with a description and one content entry.
Response response(std::string description, std::string media_type, MediaType content);
// A response with a description and an "application/json" body of the schema.
Response json_response(std::string description, Schema schema);
// A required request body with one content entry.
RequestBody request_body(std::string media_type, MediaType content);
// A required request body with an "application/json" content of the schema.
RequestBody json_request_body(Schema schema);
// A parameter, its members in the order a parameter table lists them: name,
// location, description (std::nullopt for none), required, schema and, where
// one is used, an example. Deprecated, style, explode and allowReserved stay
// absent.
Parameter parameter(std::string name, ParameterLocation in, std::optional<std::string> description, bool required,
                    Schema schema, std::optional<JsonValue> example = std::nullopt);

}  // namespace openapi
