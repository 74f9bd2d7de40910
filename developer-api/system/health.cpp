#include "system/health.hpp"

namespace developer_api {

using namespace openapi;

NamedResponse Health::response() {
    // The health check answer is an inline object whose one required property, client_version, is
    // a string, with an empty response description.
    return {"Health",
            json_response("", object().required_property("client_version", string()))};
}

}  // namespace developer_api
