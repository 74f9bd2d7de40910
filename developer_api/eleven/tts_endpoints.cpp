#include "eleven/tts_endpoints.hpp"

#include <string>
#include <iterator>
#include <utility>
#include <vector>

namespace developer_api {

using namespace openapi;

namespace {

// An optional query parameter without a description.
Parameter optional_query(std::string name, Schema schema) {
    Parameter parameter;
    parameter.name = std::move(name);
    parameter.in = ParameterLocation::Query;
    parameter.required = false;
    parameter.schema = std::move(schema);
    return parameter;
}

// The query parameters that follow the voice in both operations.
std::vector<Parameter> query_parameters() {
    return {
        optional_query("output_format", string().nullable()),
        optional_query("optimize_streaming_latency", string().nullable()),
        optional_query("enable_logging", boolean().nullable()),
    };
}

// The two operations differ only in their id and the text of the audio answer.
Operation text_to_speech_operation(std::string id, std::string audio_description) {
    Operation op;
    op.requestBody = request_body("application/json", media(ref(ElevenLabsTtsRequest::schema_name)));
    op.requestBody->description = "Text to speech request";

    // The audio bytes come without a schema.
    op.responses.insert_or_assign("200",
                                  response(std::move(audio_description), "application/octet-stream", MediaType{}));
    op.responses.insert_or_assign(
        "500", response("Internal server error", "application/json", media(ref(ElevenLabsError::schema_name))));
    op.operationId = std::move(id);

    Parameter voice_id;
    voice_id.name = "voice_id";
    voice_id.in = ParameterLocation::Path;
    voice_id.description = "The voice ID to use for synthesis";
    voice_id.required = true;
    voice_id.schema = string();
    op.parameters = std::vector<Parameter>{std::move(voice_id)};
    std::vector<Parameter> query = query_parameters();
    op.parameters->insert(op.parameters->end(), std::make_move_iterator(query.begin()),
                          std::make_move_iterator(query.end()));
    return op;
}

}  // namespace

Operation eleven_text_to_speech::operation() { return text_to_speech_operation("text_to_speech", "Audio bytes"); }

Operation eleven_text_to_speech_stream::operation() {
    return text_to_speech_operation("text_to_speech_stream", "Streamed audio bytes");
}

}  // namespace developer_api
