/*
 * Builds the schemas of the model and account types, each an object whose properties are added one
 * call at a time. required_property marks a property as required, while property leaves it
 * optional. Nested types are named through ref with the other type's schema_name, so the named
 * component must be registered for the reference to resolve; the header's collect_schemas names
 * exactly those referenced types.
 */
#include "eleven/model_account_types.hpp"

namespace developer_api {

using namespace openapi;

Schema ModelLanguage::schema() {
    return object().required_property("language_id", string()).required_property("name", string());
}

// languages is an array of references, so each entry must match the ModelLanguage component.
Schema ElevenLabsModel::schema() {
    return object()
        .required_property("model_id", string())
        .required_property("name", string())
        .required_property("can_do_text_to_speech", boolean())
        .required_property("can_be_finetuned", boolean())
        .required_property("can_do_voice_conversion", boolean())
        .required_property("can_use_style", boolean())
        .required_property("can_use_speaker_boost", boolean())
        .required_property("serves_pro_voices", boolean())
        .required_property("token_cost_factor", number().format("float"))
        .required_property("description", string())
        .required_property("languages", array(ref(ModelLanguage::schema_name)));
}

Schema UserSubscription::schema() {
    return object()
        .required_property("tier", string())
        .required_property("character_count", integer().format("int64"))
        .required_property("character_limit", integer().format("int64"))
        .required_property("status", string());
}

// subscription is a reference, not an inline object, so it shares the UserSubscription component.
Schema UserInfoResponse::schema() {
    return object()
        .required_property("user_id", string())
        .required_property("is_new_user", boolean())
        .required_property("subscription", ref(UserSubscription::schema_name))
        .required_property("xi_api_key_preview", string());
}

// Every property is required except next_invoice, which takes any JSON value and may be left out.
Schema SubscriptionResponse::schema() {
    return object()
        .required_property("tier", string())
        .required_property("character_count", integer().format("int64"))
        .required_property("character_limit", integer().format("int64"))
        .required_property("voice_limit", integer().format("int64"))
        .required_property("status", string())
        .property("next_invoice", any_value());
}

}  // namespace developer_api
