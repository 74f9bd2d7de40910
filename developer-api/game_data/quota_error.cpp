#include "game_data/quota_error.hpp"

#include <string>

namespace developer_api {

using namespace openapi;

namespace {

constexpr std::string_view kQuotaErrorDescription = "Error response when the storage quota has been exceeded";

}  // namespace

Schema GameDataQuotaError::schema() {
    return object()
        .required_property("error", string().description("Short error code"))
        .property("message", string().nullable().description("Optional human-readable message"))
        .required_property("current_bytes",
                           integer().format("int64").description("Current bytes used in this store"))
        .required_property("limit_bytes",
                           integer().format("int64").description("Maximum bytes allowed for this store"))
        .description(std::string(kQuotaErrorDescription));
}

NamedResponse GameDataQuotaError::response() {
    return {std::string(schema_name),
            openapi::response(std::string(kQuotaErrorDescription), "application/json", media(schema()))};
}

}  // namespace developer_api
