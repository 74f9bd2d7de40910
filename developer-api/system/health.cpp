#include "system/health.hpp"

namespace developer_api {

using namespace openapi;

NamedResponse Health::response() {
    return {"Health",
            openapi::response("", "application/json",
                              media(object().required_property("client_version", string())))};
}

}  // namespace developer_api
