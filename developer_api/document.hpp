// The whole description of the local developer API.
#pragma once

#include <cstddef>

#include "openapi/model.hpp"

namespace developer_api {

// Builds the complete document from constants; every call gives an equal document.
openapi::Document build_document();

// Room to set aside for the document's text: the JSON form is about half of
// this and the YAML form a third, which leaves margin for growth and a final
// line feed. Setting it aside at once keeps the text from being copied while
// it grows.
inline constexpr std::size_t kDocumentTextCapacity = std::size_t{1} << 19;

}  // namespace developer_api
