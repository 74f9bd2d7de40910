// The eleven component schemas of the ElevenLabs format, each compared with
// hand-written expected JSON, and the pairs that their collectors append.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eleven/model_account_types.hpp"
#include "eleven/tts_request_types.hpp"
#include "eleven/voice_types.hpp"
#include "openapi/writers.hpp"
#include "support/cases.hpp"
#include "support/json_text.hpp"

namespace {

using namespace developer_api;
using test_support::compact;
using test_support::SchemaCase;
using test_support::schema_case;

// Built once, on the first call; each case gives the component type, its registered name, the
// expected JSON and the names its collector should append, with nested references after the type
// that refers to them. For example, VoicesResponse expects ElevenLabsVoice and then
// ElevenLabsVoiceSettings, and components that refer to nothing expect an empty list.
const std::vector<SchemaCase>& schema_cases() {
    // The expected texts use a few recurring forms. Optional fields have a type array with "null",
    // and optional references use oneOf of null and the reference. String maps are objects with
    // additionalProperties and propertyNames, and values left open get the empty schema {}, which
    // accepts any JSON value. Properties are listed alphabetically while each required array keeps
    // its own order.
    static const std::vector<SchemaCase> cases = {
        schema_case<ElevenLabsVoiceSettings>("ElevenLabsVoiceSettings", R"json(
{"type": "object",
 "properties": {
  "similarity_boost": {"type": "number", "format": "float"},
  "speed": {"type": "number", "format": "float"},
  "stability": {"type": "number", "format": "float"},
  "style": {"type": "number", "format": "float"},
  "use_speaker_boost": {"type": "boolean"}}}
)json", {}),
        schema_case<ElevenLabsVoice>("ElevenLabsVoice", R"json(
{"type": "object",
 "required": ["voice_id", "name", "category", "labels", "high_quality_base_model_ids", "verified_languages",
              "is_owner", "is_legacy", "is_mixed", "created_at_unix"],
 "properties": {
  "category": {"type": "string"},
  "created_at_unix": {"type": "integer", "format": "int64"},
  "description": {"type": ["string", "null"]},
  "fine_tuning": {},
  "high_quality_base_model_ids": {"type": "array", "items": {"type": "string"}},
  "is_legacy": {"type": "boolean"},
  "is_mixed": {"type": "boolean"},
  "is_owner": {"type": "boolean"},
  "labels": {"type": "object", "additionalProperties": {"type": "string"}, "propertyNames": {"type": "string"}},
  "name": {"type": "string"},
  "permission_on_resource": {},
  "preview_url": {"type": ["string", "null"]},
  "samples": {},
  "settings": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/ElevenLabsVoiceSettings"}]},
  "sharing": {},
  "verified_languages": {"type": "array", "items": {}},
  "voice_id": {"type": "string"}}}
)json", {"ElevenLabsVoiceSettings"}),
        schema_case<VoicesResponse>("VoicesResponse", R"json(
{"type": "object", "required": ["voices", "has_more", "total_count"],
 "properties": {
  "has_more": {"type": "boolean"},
  "total_count": {"type": "integer", "minimum": 0},
  "voices": {"type": "array", "items": {"$ref": "#/components/schemas/ElevenLabsVoice"}}}}
)json", {"ElevenLabsVoice", "ElevenLabsVoiceSettings"}),
        schema_case<ModelLanguage>("ModelLanguage", R"json(
{"type": "object", "required": ["language_id", "name"],
 "properties": {"language_id": {"type": "string"}, "name": {"type": "string"}}}
)json", {}),
        schema_case<ElevenLabsModel>("ElevenLabsModel", R"json(
{"type": "object",
 "required": ["model_id", "name", "can_do_text_to_speech", "can_be_finetuned", "can_do_voice_conversion",
              "can_use_style", "can_use_speaker_boost", "serves_pro_voices", "token_cost_factor", "description",
              "languages"],
 "properties": {
  "can_be_finetuned": {"type": "boolean"},
  "can_do_text_to_speech": {"type": "boolean"},
  "can_do_voice_conversion": {"type": "boolean"},
  "can_use_speaker_boost": {"type": "boolean"},
  "can_use_style": {"type": "boolean"},
  "description": {"type": "string"},
  "languages": {"type": "array", "items": {"$ref": "#/components/schemas/ModelLanguage"}},
  "model_id": {"type": "string"},
  "name": {"type": "string"},
  "serves_pro_voices": {"type": "boolean"},
  "token_cost_factor": {"type": "number", "format": "float"}}}
)json", {"ModelLanguage"}),
        schema_case<UserSubscription>("UserSubscription", R"json(
{"type": "object", "required": ["tier", "character_count", "character_limit", "status"],
 "properties": {
  "character_count": {"type": "integer", "format": "int64"},
  "character_limit": {"type": "integer", "format": "int64"},
  "status": {"type": "string"},
  "tier": {"type": "string"}}}
)json", {}),
        schema_case<UserInfoResponse>("UserInfoResponse", R"json(
{"type": "object", "required": ["user_id", "is_new_user", "subscription", "xi_api_key_preview"],
 "properties": {
  "is_new_user": {"type": "boolean"},
  "subscription": {"$ref": "#/components/schemas/UserSubscription"},
  "user_id": {"type": "string"},
  "xi_api_key_preview": {"type": "string"}}}
)json", {"UserSubscription"}),
        schema_case<SubscriptionResponse>("SubscriptionResponse", R"json(
{"type": "object", "required": ["tier", "character_count", "character_limit", "voice_limit", "status"],
 "properties": {
  "character_count": {"type": "integer", "format": "int64"},
  "character_limit": {"type": "integer", "format": "int64"},
  "next_invoice": {},
  "status": {"type": "string"},
  "tier": {"type": "string"},
  "voice_limit": {"type": "integer", "format": "int64"}}}
)json", {}),
        schema_case<ElevenLabsTtsRequest>("ElevenLabsTtsRequest", R"json(
{"type": "object", "required": ["text"],
 "properties": {
  "apply_text_normalization": {"type": ["string", "null"]},
  "language_code": {"type": ["string", "null"]},
  "model_id": {"type": ["string", "null"]},
  "next_request_ids": {"type": ["array", "null"], "items": {"type": "string"}},
  "next_text": {"type": ["string", "null"]},
  "output_format": {"type": ["string", "null"]},
  "previous_request_ids": {"type": ["array", "null"], "items": {"type": "string"}},
  "previous_text": {"type": ["string", "null"]},
  "seed": {"type": ["integer", "null"], "format": "int64"},
  "text": {"type": "string"},
  "voice_settings": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/ElevenLabsVoiceSettings"}]}}}
)json", {"ElevenLabsVoiceSettings"}),
        schema_case<ElevenLabsError>("ElevenLabsError", R"json(
{"type": "object", "required": ["detail"],
 "properties": {"detail": {"$ref": "#/components/schemas/ElevenLabsErrorDetail"}}}
)json", {"ElevenLabsErrorDetail"}),
        schema_case<ElevenLabsErrorDetail>("ElevenLabsErrorDetail", R"json(
{"type": "object", "required": ["type", "code", "message", "status", "request_id"],
 "properties": {
  "code": {"type": "string"},
  "message": {"type": "string"},
  "request_id": {"type": "string"},
  "status": {"type": "string"},
  "type": {"type": "string"}}}
)json", {}),
    };
    // Returned by reference; the static outlives every test that reads it.
    return cases;
}

TEST(ElevenSchemas, EachComponentIsWrittenExactly) {
    // Eleven components are expected; a missing or extra case stops the test here before any
    // per-case comparison.
    ASSERT_EQ(schema_cases().size(), 11u);
    test_support::expect_schemas_written_exactly(schema_cases());
}

// Each collector appends the pairs of the types its schema refers to, after
// what the list holds, each with that type's own schema; nested pairs follow
// the pair of the type that refers to them.
TEST(ElevenSchemas, CollectorsAppendTheReferencedTypes) {
    test_support::expect_schema_collectors_append(schema_cases());
}

// The minimum of total_count is a floating bound that the text writes as the
// integer 0, in both forms.
TEST(ElevenSchemas, TotalCountMinimumIsWrittenAsAnInteger) {
    // The search string below has no whitespace, so it relies on the compacted text having none
    // between tokens.
    const std::string json = compact(openapi::to_json(VoicesResponse::schema()));
    // Requiring the closing brace right after 0 rejects forms such as 0.0 or 0e0; on a miss the
    // whole text is printed to show what was written instead.
    EXPECT_NE(json.find(R"("total_count":{"type":"integer","minimum":0})"), std::string::npos) << json;
    // The YAML text is searched as written, with no compaction.
    const std::string yaml = openapi::to_yaml(VoicesResponse::schema());
    // Four spaces place minimum as a key of a property under properties when each level indents by
    // two, and the newline right after 0 rules out a decimal such as 0.0.
    EXPECT_NE(yaml.find("    minimum: 0\n"), std::string::npos) << yaml;
}

}  // namespace
