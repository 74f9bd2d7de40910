/*
 * Builds the schema of the quota error body and wraps it as a named response whose object sits
 * inline, not as a reference.
 */
#include "game_data/quota_error.hpp"

#include "common/named_response.hpp"

namespace developer_api {

using namespace openapi;

// There are four members and three are required; only "message" may be null. Both byte counts are
// int64, so stores larger than the int32 range still fit.
Schema GameDataQuotaError::schema() {
    return object()
        .required_property("error", string().description("Short error code"))
        .property("message", string().nullable().description("Optional human-readable message"))
        .required_property("current_bytes",
                           integer().format("int64").description("Current bytes used in this store"))
        .required_property("limit_bytes",
                           integer().format("int64").description("Maximum bytes allowed for this store"))
        .description("Error response when the storage quota has been exceeded");
}

NamedResponse GameDataQuotaError::response() { return inline_named_response(schema_name, schema()); }

}  // namespace developer_api
