// How an operation joins the document. An operation X provides
//     static constexpr std::string_view path;      // such as "/health"
//     static constexpr openapi::Method method;     // its slot: get, put, post or delete
//     static constexpr std::string_view tag;       // its one tag
//     static openapi::Operation operation();
// and, when its builder itself refers to named schemas,
//     static void collect_schemas(NamedSchemaList&);
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

template <class X>
concept OperationSpec = requires {
    { X::path } -> std::convertible_to<std::string_view>;
    { X::method } -> std::convertible_to<openapi::Method>;
    { X::tag } -> std::convertible_to<std::string_view>;
    { X::operation() } -> std::same_as<openapi::Operation>;
} && (X::method == openapi::Method::Get || X::method == openapi::Method::Put ||
      X::method == openapi::Method::Post || X::method == openapi::Method::Delete);

// The operation with its tag appended to its tag list.
template <OperationSpec X>
openapi::Operation tagged_operation() {
    openapi::Operation operation = X::operation();
    if (!operation.tags) operation.tags.emplace();
    operation.tags->emplace_back(X::tag);
    return operation;
}

// Adds the tagged operation under its path, in the slot of its method; an
// operation on a path already present joins that path's item.
template <OperationSpec X>
void register_path(openapi::Paths& paths) {
    openapi::PathItem item;
    item.slot(X::method) = tagged_operation<X>();
    paths.add_path_item(std::string(X::path), std::move(item));
}

}  // namespace developer_api
