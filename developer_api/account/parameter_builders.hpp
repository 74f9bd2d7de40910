// Parameters of the account, catalogue and log operations: an inline schema
// and, apart from the path parameter, a description; nothing else is set.
#pragma once

#include <string>
#include <utility>

#include "openapi/model.hpp"

namespace developer_api::account_parameters {

// A required path parameter with only its schema.
inline openapi::Parameter path_parameter(std::string name, openapi::Schema schema) {
    openapi::Parameter parameter;
    parameter.name = std::move(name);
    parameter.in = openapi::ParameterLocation::Path;
    parameter.required = true;
    parameter.schema = std::move(schema);
    return parameter;
}

inline openapi::Parameter query_parameter(std::string name, bool required, openapi::Schema schema,
                                          std::string description) {
    openapi::Parameter parameter;
    parameter.name = std::move(name);
    parameter.in = openapi::ParameterLocation::Query;
    parameter.description = std::move(description);
    parameter.required = required;
    parameter.schema = std::move(schema);
    return parameter;
}

}  // namespace developer_api::account_parameters
