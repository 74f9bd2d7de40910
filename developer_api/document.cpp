#include "document.hpp"

#include "assembly.hpp"

namespace developer_api {

openapi::Document build_document() {
    openapi::Document document;

    document.info = document_info();
    document.paths = registered_paths();
    document.components = registered_components();
    document.tags = declared_tags();
    document.servers = document_servers();

    // The schemas that the operations name themselves are already registered
    // with equal values; merging them in keeps every reference of an
    // operation backed by a component whatever the registration tables hold.
    NamedSchemaList operation_schemas;
    collect_operations_schemas(operation_schemas);
    merge_schemas(document.components->schemas, operation_schemas);

    return document;
}

}  // namespace developer_api
