#include "document.hpp"

namespace developer_api {

openapi::Document build_document() {
    openapi::Document document;
    document.info.title = "Quorvex Developer API";
    document.info.version = "0.1.0";
    document.components.emplace();
    return document;
}

}  // namespace developer_api
