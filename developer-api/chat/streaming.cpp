/*
 * Supplies the schemas of the streamed chat answer: the event stream is a plain described string,
 * and Chunk is an object with raw text and a done flag, neither referring to other components.
 */
#include "chat/streaming.hpp"

namespace developer_api {

using namespace openapi;

Schema SseStream::schema() { return string().description("Server-Sent Events stream of chat completion chunks"); }

// Both properties are required, so a Chunk in the schema carries done even when it is false, its
// default in the struct.
Schema Chunk::schema() {
    return object()
        .required_property("raw", string().description("Raw data to be sent in the SSE stream as \"data: {raw}\""))
        .required_property("done", boolean().description(
                                       "Whether this is the final chunk - when true, close the connection"))
        .description(
            "Chunk for streaming responses from Trellisgate\n"
            "\n"
            "This struct represents chunks received from the Trellisgate gRPC API.\n"
            "Each chunk contains raw data that should be written to the HTTP response as \"data: {raw}\"\n"
            "When done=true, this indicates the final chunk and the connection should be closed.");
}

}  // namespace developer_api
