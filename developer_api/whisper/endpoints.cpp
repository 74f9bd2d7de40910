/*
 * Builds the Whisper-format operations. Each declares its responses one at a time with
 * insert_or_assign, using OpenAI-style bodies. None of them sets a summary or a description. Every
 * schema an operation names by reference is listed by that type's collector.
 */
#include "whisper/endpoints.hpp"

#include <string>
#include <utility>
#include <vector>

namespace developer_api {

using namespace openapi;

Operation whisper_get_models::operation() {
    Operation op;
    // insert_or_assign replaces an existing entry for the same status instead of adding a second
    // one.
    op.responses.insert_or_assign("200",
                                  json_response("List of available STT models", ref(OpenAiModelList::schema_name)));
    op.operationId = "whisper_get_models";
    return op;
}

Operation whisper_get_model_by_id::operation() {
    Operation op;
    op.responses.insert_or_assign("200", json_response("Model details", ref(OpenAiModel::schema_name)));
    op.responses.insert_or_assign("404", json_response("Model not found", ref(OpenAiError::schema_name)));
    // The id lacks the whisper_ prefix that the model list uses; ids must stay unique across the
    // whole document.
    op.operationId = "get_model_by_id";
    op.parameters = std::vector<Parameter>{
        parameter("model", ParameterLocation::Path, "The model ID to retrieve", true, string()),
    };
    return op;
}

Operation whisper_audio_translations::operation() {
    Operation op;
    // Only a 501 answer is declared, and no request body is set.
    op.responses.insert_or_assign("501", json_response("Not supported", ref(OpenAiError::schema_name)));
    op.operationId = "audio_translations";
    return op;
}

Operation whisper_audio_transcriptions::operation() {
    // The form's media type carries no schema, and the body does not say
    // whether it is required.
    RequestBody body;
    body.description =
        "Audio file with transcription parameters. Fields: file (required), model, language, response_format, "
        "timestamp_granularities[]";
    // An empty MediaType sits under multipart/form-data, so the form's fields are named only in
    // the description text above.
    body.content.insert_or_assign("multipart/form-data", MediaType{});

    Operation op;
    // The body is moved in because it is not used after this point.
    op.requestBody = std::move(body);
    op.responses.insert_or_assign(
        "200", json_response("Transcription result (format depends on response_format parameter)",
                             ref(WhisperTranscriptionResponse::schema_name)));
    // All four error statuses share the OpenAiError body, which is why the collector lists
    // OpenAiError four times.
    op.responses.insert_or_assign("400", json_response("Invalid request", ref(OpenAiError::schema_name)));
    op.responses.insert_or_assign("402", json_response("Insufficient credits", ref(OpenAiError::schema_name)));
    op.responses.insert_or_assign("413", json_response("File too large", ref(OpenAiError::schema_name)));
    op.responses.insert_or_assign("500", json_response("Internal server error", ref(OpenAiError::schema_name)));
    op.operationId = "audio_transcriptions";
    return op;
}

}  // namespace developer_api
