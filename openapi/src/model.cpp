/*
 * Fills in the document model. PathItem maps a Method to its operation slot, and Paths merges a
 * repeated path into the item it already stores. The free builder functions put together schemas,
 * media types, responses, request bodies and parameters from their parts.
 */
#include "openapi/builders.hpp"
#include "openapi/model.hpp"

namespace openapi {

// Returns the member itself, so a caller can test, fill or move out the operation for that method.
std::optional<Operation>& PathItem::slot(Method method) {
    switch (method) {
        case Method::Get: return get;
        case Method::Put: return put;
        case Method::Post: return post;
        case Method::Delete: return delete_;
        case Method::Options: return options;
        case Method::Head: return head;
        case Method::Patch: return patch;
        case Method::Trace: return trace;
    }
    return get;  // unreachable: every method is listed above
}

// When the path is already present, only the operations missing from the stored item are taken
// from the new one. For example, a stored "/a" with get, merged with an item holding get and post,
// gains post and keeps its own get. The new item's other members are not carried over.
void Paths::add_path_item(std::string path, PathItem item) {
    auto [it, inserted] = items.try_emplace(std::move(path), std::move(item));
    if (inserted) return;
    PathItem& present = it->second;
    for (Method m : {Method::Get, Method::Put, Method::Post, Method::Delete, Method::Options,
                     Method::Head, Method::Patch, Method::Trace}) {
        auto& mine = present.slot(m);
        auto& theirs = item.slot(m);
        if (!mine && theirs) mine = std::move(theirs);
    }
}

// Only a single stated type widens: String becomes [String, Null]. An untyped schema or a type
// list is left as it is.
ObjectBuilder&& ObjectBuilder::nullable() && {
    if (const Type* single = std::get_if<Type>(&s_.type))
        s_.type = std::vector<Type>{*single, Type::Null};
    return std::move(*this);
}

// Written as a oneOf of a null type and the reference, with the description attached to the
// reference.
Schema optional_ref(std::string_view component, std::string description) {
    return one_of({null_type(), ref(component).description(std::move(description))});
}

MediaType media(Schema schema) {
    MediaType m;
    m.schema = std::move(schema);
    return m;
}

MediaType media(Schema schema, JsonValue example) {
    MediaType m;
    m.schema = std::move(schema);
    m.example = std::move(example);
    return m;
}

Example example_value(JsonValue value) {
    Example e;
    e.value = std::move(value);
    return e;
}

Response response(std::string description) {
    Response r;
    r.description = std::move(description);
    return r;
}

Response response(std::string description, std::string media_type, MediaType content) {
    Response r;
    r.description = std::move(description);
    r.content.insert(std::move(media_type), std::move(content));
    return r;
}

Response json_response(std::string description, Schema schema) {
    return response(std::move(description), "application/json", media(std::move(schema)));
}

RequestBody request_body(std::string media_type, MediaType content) {
    RequestBody body;
    body.content.insert_or_assign(std::move(media_type), std::move(content));
    // Every body built here is marked required.
    body.required = true;
    return body;
}

RequestBody json_request_body(Schema schema) { return request_body("application/json", media(std::move(schema))); }

Parameter parameter(std::string name, ParameterLocation in, std::optional<std::string> description, bool required,
                    Schema schema, std::optional<JsonValue> example) {
    Parameter p;
    p.name = std::move(name);
    p.in = in;
    p.description = std::move(description);
    p.required = required;
    p.schema = std::move(schema);
    p.example = std::move(example);
    return p;
}

}  // namespace openapi
