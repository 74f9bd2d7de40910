// The whole description of the local developer API.
#pragma once

#include "openapi/model.hpp"

namespace developer_api {

// Builds the complete document from constants; every call gives an equal document.
openapi::Document build_document();

}  // namespace developer_api
