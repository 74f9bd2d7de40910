// The pieces that build_document puts together, each built anew from constants
// on every call.
#pragma once

#include <vector>

#include "interfaces.hpp"
#include "openapi/model.hpp"

namespace developer_api {

// The information block: title, version, terms of service, the Markdown
// description, the licence and the contact.
openapi::Info document_info();

// The declared tags in their fixed order, and the one server.
std::vector<openapi::Tag> declared_tags();
std::vector<openapi::Server> document_servers();

// Every operation registered under its path, in the fixed registration order.
openapi::Paths registered_paths();

// The component schemas (each type after the schemas its collector gives) and
// the named responses, in the fixed registration order.
openapi::Components registered_components();

// Stores each pair's schema under its name, in list order; a name stored
// already keeps its schema, which equals the pair's.
void merge_schemas(openapi::SortedMap<openapi::Schema>& schemas, const NamedSchemaList& list);

// The schema collectors of the operations whose builders refer to named
// schemas themselves, run in registration order on one list.
void collect_operations_schemas(NamedSchemaList& list);

}  // namespace developer_api
