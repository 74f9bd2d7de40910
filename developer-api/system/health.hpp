// The answer of the health check: the client version the app runs.
#pragma once

#include "interfaces.hpp"

namespace developer_api {

// {"client_version": "..."} inline under "application/json"; not a component schema.
struct Health {
    static NamedResponse response();
};

}  // namespace developer_api
