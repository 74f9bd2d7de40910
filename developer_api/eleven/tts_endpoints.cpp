#include "eleven/tts_endpoints.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace developer_api {

using namespace openapi;

namespace {

// The two operations differ only in their id and the text of the audio answer.
Operation text_to_speech_operation(std::string id, std::string audio_description) {
    Operation op;
    op.requestBody = json_request_body(ref(ElevenLabsTtsRequest::schema_name));
    op.requestBody->description = "Text to speech request";

    // The audio bytes come without a schema.
    op.responses.insert_or_assign("200",
                                  response(std::move(audio_description), "application/octet-stream", MediaType{}));
    op.responses.insert_or_assign("500", ElevenLabsError::internal_error_response());
    op.operationId = std::move(id);

    // The voice, then the query parameters, optional and without a description.
    op.parameters = std::vector<Parameter>{
        parameter("voice_id", ParameterLocation::Path, "The voice ID to use for synthesis", true, string()),
        parameter("output_format", ParameterLocation::Query, std::nullopt, false, string().nullable()),
        parameter("optimize_streaming_latency", ParameterLocation::Query, std::nullopt, false, string().nullable()),
        parameter("enable_logging", ParameterLocation::Query, std::nullopt, false, boolean().nullable()),
    };
    return op;
}

}  // namespace

Operation eleven_text_to_speech::operation() { return text_to_speech_operation("text_to_speech", "Audio bytes"); }

Operation eleven_text_to_speech_stream::operation() {
    return text_to_speech_operation("text_to_speech_stream", "Streamed audio bytes");
}

}  // namespace developer_api
