// The one traversal of the document model shared by both writers. It visits
// every member in output order, skips absent members, and reports the tree to
// an emitter as a stream of events:
//   begin_object() key(k) ... end_object()
//   begin_array() ... end_array()
//   string(s) boolean(b) null() integer(i) unsigned_integer(u) real(d) bound(n)
// `real` is a double inside a JsonValue; `bound` is a schema bound, which is
// written as an integer when it is a whole double.
#pragma once

#include <string_view>

#include "openapi/model.hpp"

namespace openapi::detail {

// The return after the switch is reached only for a value outside the listed enumerators.
inline std::string_view type_name(Type t) {
    switch (t) {
        case Type::Object: return "object";
        case Type::String: return "string";
        case Type::Integer: return "integer";
        case Type::Number: return "number";
        case Type::Boolean: return "boolean";
        case Type::Array: return "array";
        case Type::Null: return "null";
    }
    return "null";
}

inline std::string_view location_name(ParameterLocation in) {
    switch (in) {
        case ParameterLocation::Query: return "query";
        case ParameterLocation::Path: return "path";
        case ParameterLocation::Header: return "header";
        case ParameterLocation::Cookie: return "cookie";
    }
    return "query";
}

// The emitter type must accept the event calls listed above. The Walker chooses member order and
// what to omit, while every spelling choice belongs to the emitter. It holds only a reference, so
// the emitter must outlive it.
template <class E>
class Walker {
public:
    explicit Walker(E& e) : e_(e) {}

    // Each JsonValue alternative goes to one json overload. Arrays and maps come back through list
    // and map into value(), so nesting recurses.
    void value(const JsonValue& v) {
        std::visit([this](const auto& x) { json(x); }, v.storage());
    }

    // Schema::visit passes the alternative it holds to the matching schema overload below.
    void value(const Schema& s) {
        s.visit([this](const auto& x) { schema(x); });
    }

    // The paths object is always written, as an empty object when there are no paths. Servers,
    // components and tags appear only when present.
    void value(const Document& d) {
        e_.begin_object();
        member("openapi", d.openapi);
        key("info");
        value(d.info);
        opt("servers", d.servers);
        key("paths");
        e_.begin_object();
        // Paths are written in the iteration order of the items container.
        for (const auto& [path, item] : d.paths.items) {
            key(path);
            value(item);
        }
        e_.end_object();
        if (d.components) {
            key("components");
            value(*d.components);
        }
        if (d.tags) {
            key("tags");
            list(*d.tags);
        }
        e_.end_object();
    }

    // Title and version are always written, with the optional members between them.
    void value(const Info& i) {
        e_.begin_object();
        member("title", i.title);
        opt("description", i.description);
        opt("termsOfService", i.termsOfService);
        opt("contact", i.contact);
        opt("license", i.license);
        member("version", i.version);
        e_.end_object();
    }

    void value(const Contact& c) {
        e_.begin_object();
        opt("name", c.name);
        opt("url", c.url);
        opt("email", c.email);
        e_.end_object();
    }

    void value(const License& l) {
        e_.begin_object();
        member("name", l.name);
        opt("url", l.url);
        opt("identifier", l.identifier);
        e_.end_object();
    }

    void value(const Server& s) {
        e_.begin_object();
        member("url", s.url);
        opt("description", s.description);
        e_.end_object();
    }

    void value(const Tag& t) {
        e_.begin_object();
        member("name", t.name);
        opt("description", t.description);
        e_.end_object();
    }

    // Operations follow a fixed method order, and absent ones are skipped.
    void value(const PathItem& p) {
        e_.begin_object();
        opt("summary", p.summary);
        opt("description", p.description);
        opt("servers", p.servers);
        opt("parameters", p.parameters);
        opt("get", p.get);
        opt("put", p.put);
        opt("post", p.post);
        opt("delete", p.delete_);
        opt("options", p.options);
        opt("head", p.head);
        opt("patch", p.patch);
        opt("trace", p.trace);
        e_.end_object();
    }

    // Responses are always written, even when there are none.
    void value(const Operation& o) {
        e_.begin_object();
        opt("tags", o.tags);
        opt("summary", o.summary);
        opt("description", o.description);
        opt("operationId", o.operationId);
        opt("parameters", o.parameters);
        opt("requestBody", o.requestBody);
        key("responses");
        map(o.responses);
        opt("deprecated", o.deprecated);
        opt("servers", o.servers);
        e_.end_object();
    }

    // "in" and "required" are always written, so a parameter that is not required still shows
    // required: false.
    void value(const Parameter& p) {
        e_.begin_object();
        member("name", p.name);
        key("in");
        e_.string(location_name(p.in));
        opt("description", p.description);
        key("required");
        e_.boolean(p.required);
        opt("deprecated", p.deprecated);
        opt("schema", p.schema);
        opt("style", p.style);
        opt("explode", p.explode);
        opt("allowReserved", p.allowReserved);
        opt("example", p.example);
        e_.end_object();
    }

    // Content is always written. "required" appears only when it has been set.
    void value(const RequestBody& r) {
        e_.begin_object();
        opt("description", r.description);
        key("content");
        map(r.content);
        opt("required", r.required);
        e_.end_object();
    }

    void value(const MediaType& m) {
        e_.begin_object();
        opt("schema", m.schema);
        opt("example", m.example);
        nonempty_map("examples", m.examples);
        e_.end_object();
    }

    // Text members count as absent when empty. The value is skipped only when the optional is
    // empty.
    void value(const Example& x) {
        e_.begin_object();
        nonempty("summary", x.summary);
        nonempty("description", x.description);
        opt("value", x.value);
        nonempty("externalValue", x.externalValue);
        e_.end_object();
    }

    // Description is always written, and content only when the map is not empty.
    void value(const Response& r) {
        e_.begin_object();
        member("description", r.description);
        if (!r.content.empty()) {
            key("content");
            map(r.content);
        }
        e_.end_object();
    }

    // With both maps empty this writes an empty object.
    void value(const Components& c) {
        e_.begin_object();
        nonempty_map("schemas", c.schemas);
        nonempty_map("responses", c.responses);
        e_.end_object();
    }

    void value(const Box<Schema>& s) { value(*s); }

    // The visit hands either the T or a Reference to the matching value overload.
    template <class T>
    void value(const OrReference<T>& v) {
        v.visit([this](const auto& x) { value(x); });
    }

private:
    void key(std::string_view k) { e_.key(k); }

    void value(const std::string& s) { e_.string(s); }
    void value(bool b) { e_.boolean(b); }
    // Counts such as maxLength and minItems arrive here as unsigned integers.
    void value(std::uint64_t u) { e_.unsigned_integer(u); }
    // Schema bounds go to the emitter's bound event, which can turn a whole double into an
    // integer.
    void value(const Number& n) { e_.bound(n); }
    void value(const std::vector<std::string>& list_of_texts) { list(list_of_texts); }
    void value(const std::vector<Parameter>& parameters) { list(parameters); }
    void value(const std::vector<Server>& servers) { list(servers); }

    template <class T>
    void member(std::string_view k, const T& v) {
        key(k);
        value(v);
    }

    // An absent optional writes neither the key nor a value.
    template <class T>
    void opt(std::string_view k, const std::optional<T>& v) {
        if (v) member(k, *v);
    }

    // An empty string is treated as absent.
    void nonempty(std::string_view k, const std::string& v) {
        if (!v.empty()) member(k, v);
    }

    // An empty vector still produces an array with no entries.
    template <class T>
    void list(const std::vector<T>& items) {
        e_.begin_array();
        for (const auto& item : items) value(item);
        e_.end_array();
    }

    // Unlike list, an empty vector writes nothing at all, not even the key.
    template <class T>
    void nonempty_list(std::string_view k, const std::vector<T>& items) {
        if (items.empty()) return;
        key(k);
        list(items);
    }

    // Works for any range of key/value pairs, in its own iteration order. The key must convert to
    // string_view.
    template <class M>
    void map(const M& entries) {
        e_.begin_object();
        for (const auto& [k, v] : entries) {
            key(k);
            value(v);
        }
        e_.end_object();
    }

    template <class M>
    void nonempty_map(std::string_view k, const M& entries) {
        if (entries.empty()) return;
        key(k);
        map(entries);
    }

    // A schema's type (SchemaType or StatedType): absent when untyped, else
    // one name or a list of names.
    template <class Variant>
    void schema_type(const Variant& t) {
        // A monostate writes no member. One Type writes a string, and a vector of Types writes an
        // array, which is empty when the vector is.
        std::visit([this](const auto& names) { type_member(names); }, t);
    }

    void type_member(std::monostate) {}
    void type_member(Type t) {
        key("type");
        e_.string(type_name(t));
    }
    void type_member(const std::vector<Type>& names) {
        key("type");
        e_.begin_array();
        for (Type n : names) e_.string(type_name(n));
        e_.end_array();
    }

    // The key is always written, followed by true or false, or by the nested schema.
    void boolean_or_schema(std::string_view k, const std::variant<bool, Box<Schema>>& v) {
        key(k);
        if (const bool* b = std::get_if<bool>(&v))
            e_.boolean(*b);
        else
            value(*std::get<Box<Schema>>(v));
    }

    void schema(const ObjectSchema& s) {
        e_.begin_object();
        schema_type(s.type);
        opt("title", s.title);
        opt("format", s.format);
        opt("description", s.description);
        opt("default", s.default_);
        // Enum is written whenever it is set, including as an empty list. Required and properties
        // are dropped when empty.
        if (s.enum_) {
            key("enum");
            list(*s.enum_);
        }
        nonempty_list("required", s.required);
        nonempty_map("properties", s.properties);
        // additionalProperties is written only when the optional holds a value.
        if (s.additionalProperties) boolean_or_schema("additionalProperties", *s.additionalProperties);
        opt("propertyNames", s.propertyNames);
        opt("deprecated", s.deprecated);
        opt("example", s.example);
        nonempty_list("examples", s.examples);
        opt("writeOnly", s.writeOnly);
        opt("readOnly", s.readOnly);
        opt("multipleOf", s.multipleOf);
        opt("maximum", s.maximum);
        opt("minimum", s.minimum);
        opt("exclusiveMaximum", s.exclusiveMaximum);
        opt("exclusiveMinimum", s.exclusiveMinimum);
        opt("maxLength", s.maxLength);
        opt("minLength", s.minLength);
        opt("pattern", s.pattern);
        opt("maxProperties", s.maxProperties);
        opt("minProperties", s.minProperties);
        nonempty("contentEncoding", s.contentEncoding);
        nonempty("contentMediaType", s.contentMediaType);
        e_.end_object();
    }

    void schema(const ArraySchema& s) {
        e_.begin_object();
        schema_type(s.type);
        opt("title", s.title);
        // Items is not optional, so every array schema writes it.
        boolean_or_schema("items", s.items);
        nonempty_list("prefixItems", s.prefixItems);
        opt("description", s.description);
        opt("deprecated", s.deprecated);
        opt("example", s.example);
        nonempty_list("examples", s.examples);
        opt("default", s.default_);
        opt("maxItems", s.maxItems);
        opt("minItems", s.minItems);
        // Only true is written, so false never appears.
        if (s.uniqueItems) member("uniqueItems", true);
        nonempty("contentEncoding", s.contentEncoding);
        nonempty("contentMediaType", s.contentMediaType);
        e_.end_object();
    }

    // The members that end the one-of and the any-of forms alike.
    template <class S>
    void after_alternatives(const S& s) {
        opt("description", s.description);
        opt("default", s.default_);
        opt("example", s.example);
        nonempty_list("examples", s.examples);
    }

    void schema(const OneOfSchema& s) {
        e_.begin_object();
        // The all_of flag puts the same list under "allOf" instead of "oneOf". The alternatives
        // come before type and title.
        key(s.all_of ? "allOf" : "oneOf");
        list(s.oneOf);
        schema_type(s.type);
        opt("title", s.title);
        after_alternatives(s);
        e_.end_object();
    }

    void schema(const AnyOfSchema& s) {
        e_.begin_object();
        // The any-of form writes no title.
        key("anyOf");
        list(s.anyOf);
        schema_type(s.type);
        after_alternatives(s);
        e_.end_object();
    }

    // Lets Schema::visit reach a Reference through the same name as the other alternatives.
    void schema(const Reference& r) { value(r); }

    // $ref is always written. Description and summary appear only when not empty.
    void value(const Reference& r) {
        e_.begin_object();
        member("$ref", r.ref);
        nonempty("description", r.description);
        nonempty("summary", r.summary);
        e_.end_object();
    }

    void json(std::nullptr_t) { e_.null(); }
    void json(bool b) { e_.boolean(b); }
    // Unsigned and signed integers stay separate events, so the full uint64 range keeps its
    // digits.
    void json(std::uint64_t u) { e_.unsigned_integer(u); }
    void json(std::int64_t i) { e_.integer(i); }
    // A double inside a JsonValue goes to real, not bound, so a whole value keeps its fraction, as
    // in 1.0.
    void json(double d) { e_.real(d); }
    void json(const std::string& s) { e_.string(s); }
    void json(const JsonArray& a) { list(a); }
    void json(const JsonMap& m) { map(m); }

    E& e_;
};

}  // namespace openapi::detail
