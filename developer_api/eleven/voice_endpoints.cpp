/*
 * Builds the GET operations of the voice endpoints. Each starts from answering, which sets the
 * operation id and one JSON 200 answer. The voice list and the voice lookup then add the shared
 * 500 error answer, and the per-voice operations add the voice_id path parameter. The 200 bodies
 * are references by schema_name, backed by the components that the header's collect_schemas names.
 */
#include "eleven/voice_endpoints.hpp"

#include <string>
#include <utility>
#include <vector>

namespace developer_api {

using namespace openapi;

namespace {

// The voice named in the path.
std::vector<Parameter> voice_id_parameter(std::string description) {
    // A one-element list; required is true because OpenAPI demands it of every path parameter.
    return {parameter("voice_id", ParameterLocation::Path, std::move(description), true, string())};
}

// An operation with its id and its one 200 answer.
Operation answering(std::string id, std::string description, Schema schema) {
    Operation op;
    // insert_or_assign keeps a single 200 entry; callers add other statuses after this returns.
    op.responses.insert_or_assign("200", json_response(std::move(description), std::move(schema)));
    op.operationId = std::move(id);
    return op;
}

}  // namespace

Operation eleven_get_voices_settings_default::operation() {
    return answering("get_voices_settings_default", "Default voice settings",
                     ref(ElevenLabsVoiceSettings::schema_name));
}

Operation eleven_get_user::operation() {
    return answering("get_user", "Current user info", ref(UserInfoResponse::schema_name));
}

Operation eleven_get_user_subscription::operation() {
    return answering("get_user_subscription", "Current user subscription", ref(SubscriptionResponse::schema_name));
}

Operation eleven_get_models::operation() {
    // The only 200 body here that is an array, whose items reference the model component.
    return answering("get_models", "Available TTS models", array(ref(ElevenLabsModel::schema_name)));
}

Operation eleven_get_voices::operation() {
    Operation op = answering("get_voices", "List of available voices", ref(VoicesResponse::schema_name));
    op.responses.insert_or_assign("500", ElevenLabsError::internal_error_response());
    return op;
}

// The 500 answer is added before the parameters; the two fields are independent, so the order does
// not matter.
Operation eleven_get_voice_by_id::operation() {
    Operation op = answering("get_voice_by_id", "Voice details", ref(ElevenLabsVoice::schema_name));
    op.responses.insert_or_assign("500", ElevenLabsError::internal_error_response());
    op.parameters = voice_id_parameter("The voice ID to retrieve");
    return op;
}

Operation eleven_get_voice_settings::operation() {
    Operation op = answering("get_voice_settings", "Voice settings", ref(ElevenLabsVoiceSettings::schema_name));
    op.parameters = voice_id_parameter("The voice ID");
    return op;
}

}  // namespace developer_api
