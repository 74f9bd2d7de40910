// The status and result of one video job, as the job-status operation answers
// it.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

struct VideoJobData {
    static constexpr std::string_view schema_name = "VideoJobData";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
    // The schema inline, with the example of a finished job on the content.
    static NamedResponse response();
};

}  // namespace developer_api
