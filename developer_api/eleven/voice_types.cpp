/*
 * Builds the schemas of a voice's settings, one voice and the list of voices. The voice refers to
 * the settings, and the list refers to the voice, by component name, so both named components must
 * be present in the document.
 */
#include "eleven/voice_types.hpp"

namespace developer_api {

using namespace openapi;

// No property is required, so an empty object is a valid settings value.
Schema ElevenLabsVoiceSettings::schema() {
    return object()
        .property("stability", number().format("float"))
        .property("similarity_boost", number().format("float"))
        .property("style", number().format("float"))
        .property("speed", number().format("float"))
        .property("use_speaker_boost", boolean());
}

Schema ElevenLabsVoice::schema() {
    // labels is a map of string keys to string values, as property_names and additional_properties
    // both take a string schema. The any_value properties accept any JSON value.
    return object()
        .required_property("voice_id", string())
        .required_property("name", string())
        .required_property("category", string())
        .required_property("labels", object().property_names(string()).additional_properties(string()))
        .property("description", string().nullable())
        .property("preview_url", string().nullable())
        .property("settings", optional_ref(ElevenLabsVoiceSettings::schema_name))
        .property("samples", any_value())
        .property("fine_tuning", any_value())
        .property("sharing", any_value())
        .required_property("high_quality_base_model_ids", array(string()))
        .required_property("verified_languages", array(any_value()))
        .required_property("is_owner", boolean())
        .required_property("is_legacy", boolean())
        .required_property("is_mixed", boolean())
        .property("permission_on_resource", any_value())
        .required_property("created_at_unix", integer().format("int64"));
}

// total_count may not be negative, and it is an integer without the int64 format that the other
// counts carry.
Schema VoicesResponse::schema() {
    return object()
        .required_property("voices", array(ref(ElevenLabsVoice::schema_name)))
        .required_property("has_more", boolean())
        .required_property("total_count", integer().minimum(0.0));
}

}  // namespace developer_api
