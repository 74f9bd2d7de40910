// The streamed form of a chat completion: the event stream as one string, and
// the chunk record in which the streaming service delivers each piece.
#pragma once

#include <string>
#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// The body of the "text/event-stream" answer.
struct SseStream {
    static constexpr std::string_view schema_name = "SseStream";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One piece of a stream: the raw data to write as "data: {raw}", and whether it
// is the last piece.
struct Chunk {
    std::string raw;
    bool done = false;

    static constexpr std::string_view schema_name = "Chunk";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

}  // namespace developer_api
