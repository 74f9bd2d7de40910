// The OpenAPI 3.1 document model: plain values that the builders fill and the
// writers serialise. Every struct lists its members in output order; the
// comment beside a member says when it is written:
//   always     - in every case, also when empty
//   set        - when the optional holds a value (an empty list included)
//   non-empty  - only when the text, list or map is not empty
// Of these objects' members, those the generator never sets (security,
// externalDocs, $schema, callbacks, headers, links, encoding, variables,
// securitySchemes, discriminator, xml, extension entries) are not modelled,
// nor are the standard's other objects and members.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "openapi/json_value.hpp"

namespace openapi {

// A heap-held value with value semantics, for the recursive members of schemas.
template <class T>
class Box {
public:
    Box(T value) : ptr_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : ptr_(std::make_unique<T>(*other.ptr_)) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) ptr_ = std::make_unique<T>(*other.ptr_);
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;

    T& operator*() { return *ptr_; }
    const T& operator*() const { return *ptr_; }
    T* operator->() { return ptr_.get(); }
    const T* operator->() const { return ptr_.get(); }

    friend bool operator==(const Box& a, const Box& b) { return *a.ptr_ == *b.ptr_; }

private:
    std::unique_ptr<T> ptr_;
};

// A map sorted by key, byte-wise; inserting a present key replaces the value
// in place. Keys can be looked up by string_view without making a string.
template <class V>
using SortedMap = std::map<std::string, V, std::less<>>;

// A map that keeps its keys in the order of first insertion; inserting a
// present key replaces the value in place.
template <class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) insert(key, value);
    }

    void insert(std::string key, V value) {
        for (auto& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const V* find(std::string_view key) const {
        for (const auto& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }

    friend bool operator==(const InsertionOrderedMap&, const InsertionOrderedMap&) = default;

private:
    std::vector<Entry> entries_;
};

// ---------------------------------------------------------------------------
// Schemas

enum class Type { Object, String, Integer, Number, Boolean, Array, Null };

// A schema's type: untyped (monostate), one type name, or a list of names in order.
using SchemaType = std::variant<std::monostate, Type, std::vector<Type>>;
// A type that a schema always states: one type name, or a list of names in order.
using StatedType = std::variant<Type, std::vector<Type>>;

// A schema bound (multipleOf, maximum, minimum, ...): a signed or unsigned
// integer, or a double. A whole double is written as the integer it equals.
using Number = std::variant<std::int64_t, std::uint64_t, double>;

class Schema;

struct Reference {
    std::string ref;                       // "$ref", always
    std::string description;               // non-empty
    std::string summary;                   // non-empty

    friend bool operator==(const Reference&, const Reference&) = default;
};

// An object, or a Reference standing in its place: the entries of a responses
// map, of the component responses and of a media type's named examples. A
// plain object converts to it, so that the common case is built as before;
// a default one holds an empty object.
template <class T>
class OrReference {
public:
    OrReference() = default;
    OrReference(T object) : value_(std::move(object)) {}
    OrReference(Reference reference) : value_(std::move(reference)) {}

    // Calls f with the object or the Reference.
    template <class F>
    decltype(auto) visit(F&& f) const {
        return std::visit(std::forward<F>(f), value_);
    }

    // U is T or Reference.
    template <class U>
    bool is() const { return std::holds_alternative<U>(value_); }
    template <class U>
    const U& as() const { return std::get<U>(value_); }
    template <class U>
    U& as() { return std::get<U>(value_); }

    friend bool operator==(const OrReference&, const OrReference&) = default;

private:
    std::variant<T, Reference> value_;
};

// Object, string, integer, number, boolean, null and untyped schemas.
struct ObjectSchema {
    SchemaType type;                              // set: absent when untyped
    std::optional<std::string> title;             // set
    std::optional<std::string> format;            // set
    std::optional<std::string> description;       // set
    std::optional<JsonValue> default_;            // "default", set
    std::optional<std::vector<JsonValue>> enum_;  // "enum", set
    std::vector<std::string> required;            // non-empty
    SortedMap<Schema> properties;                 // non-empty
    std::optional<std::variant<bool, Box<Schema>>> additionalProperties;  // set
    std::optional<Box<Schema>> propertyNames;     // set
    std::optional<bool> deprecated;               // set
    std::optional<JsonValue> example;             // set
    std::vector<JsonValue> examples;              // non-empty
    std::optional<bool> writeOnly;                // set
    std::optional<bool> readOnly;                 // set
    std::optional<Number> multipleOf;             // set
    std::optional<Number> maximum;                // set
    std::optional<Number> minimum;                // set
    std::optional<Number> exclusiveMaximum;       // set
    std::optional<Number> exclusiveMinimum;       // set
    std::optional<std::uint64_t> maxLength;       // set
    std::optional<std::uint64_t> minLength;       // set
    std::optional<std::string> pattern;           // set
    std::optional<std::uint64_t> maxProperties;   // set
    std::optional<std::uint64_t> minProperties;   // set
    std::string contentEncoding;                  // non-empty
    std::string contentMediaType;                 // non-empty

    friend bool operator==(const ObjectSchema&, const ObjectSchema&) = default;
};

struct ArraySchema {
    StatedType type = Type::Array;                 // always
    std::optional<std::string> title;              // set
    std::variant<bool, Box<Schema>> items;          // always: a schema, or false
    std::vector<Schema> prefixItems;               // non-empty
    std::optional<std::string> description;        // set
    std::optional<bool> deprecated;                // set
    std::optional<JsonValue> example;              // set
    std::vector<JsonValue> examples;               // non-empty
    std::optional<JsonValue> default_;             // "default", set
    std::optional<std::uint64_t> maxItems;         // set
    std::optional<std::uint64_t> minItems;         // set
    bool uniqueItems = false;                      // written only when true
    std::string contentEncoding;                   // non-empty
    std::string contentMediaType;                  // non-empty

    friend bool operator==(const ArraySchema&, const ArraySchema&) = default;
};

// A one-of schema, or an all-of schema when all_of is true.
struct OneOfSchema {
    bool all_of = false;                       // writes "allOf" in place of "oneOf"
    std::vector<Schema> oneOf;                 // always
    SchemaType type;                           // set: absent when untyped (the default)
    std::optional<std::string> title;          // set
    std::optional<std::string> description;    // set
    std::optional<JsonValue> default_;         // "default", set
    std::optional<JsonValue> example;          // set
    std::vector<JsonValue> examples;           // non-empty

    friend bool operator==(const OneOfSchema&, const OneOfSchema&) = default;
};

// An any-of schema: valid when at least one of the alternatives is.
struct AnyOfSchema {
    std::vector<Schema> anyOf;                 // always
    SchemaType type;                           // set: absent when untyped (the default)
    std::optional<std::string> description;    // set
    std::optional<JsonValue> default_;         // "default", set
    std::optional<JsonValue> example;          // set
    std::vector<JsonValue> examples;           // non-empty

    friend bool operator==(const AnyOfSchema&, const AnyOfSchema&) = default;
};

// A schema in one of its variants, or a Reference in its place. The form it
// holds is kept on the heap in a block of its own size, so that schemas move
// cheaply through the builders and maps, and a reference or an array does
// not take the room of the large object form.
class Schema {
public:
    Schema(ObjectSchema s) : value_(Box<ObjectSchema>(std::move(s))) {}
    Schema(ArraySchema s) : value_(Box<ArraySchema>(std::move(s))) {}
    Schema(OneOfSchema s) : value_(Box<OneOfSchema>(std::move(s))) {}
    Schema(AnyOfSchema s) : value_(Box<AnyOfSchema>(std::move(s))) {}
    Schema(Reference r) : value_(Box<Reference>(std::move(r))) {}

    // Calls f with the form the schema holds.
    template <class F>
    decltype(auto) visit(F&& f) const {
        return std::visit([&f](const auto& form) -> decltype(auto) { return f(*form); }, value_);
    }

    template <class T>
    bool is() const { return std::holds_alternative<Box<T>>(value_); }
    template <class T>
    const T& as() const { return *std::get<Box<T>>(value_); }
    template <class T>
    T& as() { return *std::get<Box<T>>(value_); }

    friend bool operator==(const Schema& a, const Schema& b) { return a.value_ == b.value_; }

private:
    std::variant<Box<ObjectSchema>, Box<ArraySchema>, Box<OneOfSchema>, Box<AnyOfSchema>, Box<Reference>> value_;
};

// A compile-time constant, so that no unit holds an initialiser that runs
// before main.
inline constexpr std::string_view kSchemaRefPrefix = "#/components/schemas/";

// ---------------------------------------------------------------------------
// Document objects

struct Contact {
    std::optional<std::string> name;   // set
    std::optional<std::string> url;    // set
    std::optional<std::string> email;  // set
    friend bool operator==(const Contact&, const Contact&) = default;
};

struct License {
    std::string name;                       // always, also when empty
    std::optional<std::string> url;         // set
    std::optional<std::string> identifier;  // set
    friend bool operator==(const License&, const License&) = default;
};

struct Info {
    std::string title;                          // always
    std::optional<std::string> description;     // set
    std::optional<std::string> termsOfService;  // set
    std::optional<Contact> contact;             // set
    std::optional<License> license;             // set
    std::string version;                        // always
    friend bool operator==(const Info&, const Info&) = default;
};

struct Server {
    std::string url;                          // always
    std::optional<std::string> description;   // set
    friend bool operator==(const Server&, const Server&) = default;
};

struct Tag {
    std::string name;                         // always
    std::optional<std::string> description;   // set
    friend bool operator==(const Tag&, const Tag&) = default;
};

struct Example {
    std::string summary;              // non-empty
    std::string description;          // non-empty
    std::optional<JsonValue> value;   // set
    std::string externalValue;        // non-empty
    friend bool operator==(const Example&, const Example&) = default;
};

struct MediaType {
    std::optional<Schema> schema;              // set
    std::optional<JsonValue> example;          // set
    SortedMap<OrReference<Example>> examples;  // non-empty
    friend bool operator==(const MediaType&, const MediaType&) = default;
};

enum class ParameterLocation { Query, Path, Header, Cookie };

struct Parameter {
    std::string name;                    // always
    ParameterLocation in;                // always
    std::optional<std::string> description;  // set
    bool required = false;               // always
    std::optional<bool> deprecated;      // set
    std::optional<Schema> schema;        // set
    std::optional<std::string> style;    // set
    std::optional<bool> explode;         // set
    std::optional<bool> allowReserved;   // set
    std::optional<JsonValue> example;    // set
    friend bool operator==(const Parameter&, const Parameter&) = default;
};

struct RequestBody {
    std::optional<std::string> description;  // set
    SortedMap<MediaType> content;            // always, "{}" when empty
    std::optional<bool> required;            // set
    friend bool operator==(const RequestBody&, const RequestBody&) = default;
};

struct Response {
    std::string description;                 // always, also when empty
    InsertionOrderedMap<MediaType> content;  // non-empty, in order of adding
    friend bool operator==(const Response&, const Response&) = default;
};

// Status text ("200", "401", ...) to response or Reference, sorted as texts.
using Responses = SortedMap<OrReference<Response>>;

struct Operation {
    std::optional<std::vector<std::string>> tags;        // set
    std::optional<std::string> summary;                  // set
    std::optional<std::string> description;              // set
    std::optional<std::string> operationId;              // set
    std::optional<std::vector<Parameter>> parameters;    // set
    std::optional<RequestBody> requestBody;              // set
    Responses responses;                                 // always
    std::optional<bool> deprecated;                      // set
    std::optional<std::vector<Server>> servers;          // set
    friend bool operator==(const Operation&, const Operation&) = default;
};

enum class Method { Get, Put, Post, Delete, Options, Head, Patch, Trace };

struct PathItem {
    std::optional<std::string> summary;              // set
    std::optional<std::string> description;          // set
    std::optional<std::vector<Server>> servers;      // set
    std::optional<std::vector<Parameter>> parameters;  // set
    std::optional<Operation> get;                    // set
    std::optional<Operation> put;                    // set
    std::optional<Operation> post;                   // set
    std::optional<Operation> delete_;                // "delete", set
    std::optional<Operation> options;                // set
    std::optional<Operation> head;                   // set
    std::optional<Operation> patch;                  // set
    std::optional<Operation> trace;                  // set

    std::optional<Operation>& slot(Method method);
    friend bool operator==(const PathItem&, const PathItem&) = default;
};

struct Paths {
    SortedMap<PathItem> items;

    // Adds the item under its path. For a path already present, each method
    // slot of the new item moves into the present item only where that slot is
    // empty; everything else of the new item is dropped.
    void add_path_item(std::string path, PathItem item);
    friend bool operator==(const Paths&, const Paths&) = default;
};

struct Components {
    SortedMap<Schema> schemas;                   // non-empty
    SortedMap<OrReference<Response>> responses;  // non-empty
    friend bool operator==(const Components&, const Components&) = default;
};

struct Document {
    std::string openapi = "3.1.0";                // always
    Info info;                                    // always
    std::optional<std::vector<Server>> servers;   // set
    Paths paths;                                  // always
    std::optional<Components> components;         // set
    std::optional<std::vector<Tag>> tags;         // set
    friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace openapi
