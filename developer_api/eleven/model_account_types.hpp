// The text-to-speech models and the account of the ElevenLabs format: a model
// with its languages, the current user with the subscription, and the
// subscription answer. Property names follow that format's wire names. They
// exist as schemas only.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// One language of a model.
struct ModelLanguage {
    static constexpr std::string_view schema_name = "ModelLanguage";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// One text-to-speech model.
struct ElevenLabsModel {
    static constexpr std::string_view schema_name = "ElevenLabsModel";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<ModelLanguage>(list); }
};

// The subscription inside the user answer.
struct UserSubscription {
    static constexpr std::string_view schema_name = "UserSubscription";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The current user.
struct UserInfoResponse {
    static constexpr std::string_view schema_name = "UserInfoResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<UserSubscription>(list); }
};

// The subscription answer: the user's subscription fields again, with the
// voice limit and the next invoice, as a schema of its own.
struct SubscriptionResponse {
    static constexpr std::string_view schema_name = "SubscriptionResponse";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

}  // namespace developer_api
