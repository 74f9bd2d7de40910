// The complete document against its tables: every operation under its path
// and method with its id and tag, every component schema and named response
// by name, the tags carried but not declared, and the schemas that the
// operations' collectors name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assembly.hpp"
#include "document.hpp"
#include "openapi/writers.hpp"
#include "support/operations.hpp"

namespace {

using developer_api::build_document;
using openapi::Method;

// One expected operation: the HTTP method and path it is registered under, its operationId, and
// its single tag.
struct Registration {
    Method method;
    std::string_view path;
    std::string_view operation_id;
    std::string_view tag;
};

// The 50 registrations in their order. The two model lists carry different
// ids: "get_models" for the text-to-speech list, "whisper_get_models" for the
// speech-to-text list.
constexpr Registration kRegistrations[] = {
    {Method::Get, "/health", "health", "System"},
    {Method::Post, "/chat/completions", "chat_completion", "Chat"},
    {Method::Get, "/tts/voices", "list_voices", "TTS"},
    {Method::Post, "/tts/speak", "speaks", "TTS"},
    {Method::Post, "/tts/stop", "stop_speaking", "TTS"},
    {Method::Post, "/tts/volume", "set_volume", "TTS"},
    {Method::Get, "/tts/volume", "get_volume", "TTS"},
    {Method::Get, "/selected_characters", "selected_characters", "System"},
    {Method::Post, "/stt/start", "start_speech_to_text", "STT"},
    {Method::Post, "/stt/stop", "stop_speech_to_text", "STT"},
    {Method::Get, "/stt/languages", "list_languages", "STT"},
    {Method::Get, "/stt/language", "get_language", "STT"},
    {Method::Post, "/stt/language", "set_language", "STT"},
    {Method::Post, "/login/web/{game_client_id}", "login_to_web", "System"},
    {Method::Get, "/joules", "get_joules", "System"},
    {Method::Post, "/image/generate", "image_generate", "Image"},
    {Method::Post, "/embeddings", "embeddings", "Embeddings"},
    {Method::Post, "/image/edit", "image_edit", "Image"},
    {Method::Post, "/video/generate", "video_generate", "Video"},
    {Method::Post, "/video/generate_from_image", "video_generate_from_image", "Video"},
    {Method::Get, "/video/job/{job_id}", "video_get_job", "Video"},
    {Method::Get, "/catalog/models", "list_catalog_models", "Catalog"},
    {Method::Post, "/logs/upload", "ingest_upload", "Debug"},
    {Method::Get, "/games/{game_id}/data/user", "get_user_game_data", "Game Data"},
    {Method::Put, "/games/{game_id}/data/user", "set_user_game_data", "Game Data"},
    {Method::Delete, "/games/{game_id}/data/user", "delete_user_game_data", "Game Data"},
    {Method::Post, "/games/{game_id}/data/user/batch", "batch_user_game_data", "Game Data"},
    {Method::Get, "/games/{game_id}/data/global", "get_global_game_data", "Game Data"},
    {Method::Put, "/games/{game_id}/data/global", "set_global_game_data", "Game Data"},
    {Method::Delete, "/games/{game_id}/data/global", "delete_global_game_data", "Game Data"},
    {Method::Post, "/games/{game_id}/data/global/batch", "batch_global_game_data", "Game Data"},
    {Method::Get, "/ai_profiles", "list_ai_profiles", "Profiles"},
    {Method::Post, "/model3d/generate_from_image", "model3d_generate_from_image", "3D Model"},
    {Method::Get, "/model3d/job/{job_id}", "model3d_get_job", "3D Model"},
    {Method::Post, "/sprite/generate", "sprite_generate", "Sprite"},
    {Method::Post, "/sprite/animate", "sprite_animate", "Sprite"},
    {Method::Get, "/sprite/job/{job_id}", "sprite_get_job", "Sprite"},
    {Method::Get, "/tts/eleven/voices/settings/default", "get_voices_settings_default", "Alternative API format"},
    {Method::Get, "/tts/eleven/user", "get_user", "Alternative API format"},
    {Method::Get, "/tts/eleven/user/subscription", "get_user_subscription", "Alternative API format"},
    {Method::Get, "/tts/eleven/models", "get_models", "Alternative API format"},
    {Method::Get, "/tts/eleven/voices", "get_voices", "Alternative API format"},
    {Method::Get, "/tts/eleven/voices/{voice_id}", "get_voice_by_id", "Alternative API format"},
    {Method::Get, "/tts/eleven/voices/{voice_id}/settings", "get_voice_settings", "Alternative API format"},
    {Method::Post, "/tts/eleven/text-to-speech/{voice_id}", "text_to_speech", "Alternative API format"},
    {Method::Post, "/tts/eleven/text-to-speech/{voice_id}/stream", "text_to_speech_stream", "Alternative API format"},
    {Method::Get, "/stt/whisper/models", "whisper_get_models", "Alternative API format"},
    {Method::Get, "/stt/whisper/models/{model}", "get_model_by_id", "Alternative API format"},
    {Method::Post, "/stt/whisper/audio/translations", "audio_translations", "Alternative API format"},
    {Method::Post, "/stt/whisper/audio/transcriptions", "audio_transcriptions", "Alternative API format"},
};

// The component schemas in their registration order.
const std::vector<std::string> kSchemaNames = {
    "IngestUploadResponse", "AiProfileListEntry", "Chunk", "ChatCompletionRequest", "Function", "Parameters",
    "Property", "Tool", "FunctionCall", "ToolCall", "ChatCompletion", "Usage", "Choice", "AssistantMessage",
    "SseStream", "MessageContent", "ContentBlock", "TextContent", "ImageUrlContent", "ImageUrl", "Message", "Role",
    "Voice", "VoiceGender", "VoiceLanguage", "AudioFormat", "AdvancedVoice", "SingleTextToSpeechRequest",
    "SingleTextToSpeechData", "RequestError", "CharacterMinecraftMeta", "CharacterMeta", "Character",
    "StartSpeechToTextRequest", "SetVolumeRequest", "LanguageInfo", "SetLanguageRequest", "Joules", "CatalogPrice",
    "CatalogProvider", "CatalogModel", "CatalogModels", "ImageGenerateRequest", "ImageGenerateData",
    "EmbeddingInput", "EmbeddingEncodingFormat", "EmbeddingModel", "EmbeddingRequest", "EmbeddingVector",
    "EmbeddingItem", "EmbeddingUsage", "EmbeddingData", "ImageEditRequest", "ImageEditData",
    "VideoGenerateFromImageRequest", "VideoGenerateFromImageData", "VideoGenerateRequest", "VideoGenerateData",
    "VideoJobData", "GameDataKeyValue", "GameDataSetRequest", "GameDataSuccess", "GameDataQuotaError",
    "GameDataBatchRequest", "GameDataBatchResponse", "SpriteGenerateRequest", "SpriteGenerateJobCreated",
    "SpriteAnimateRequest", "SpriteAnimateJobAccepted", "SpriteJobData", "ElevenLabsVoiceSettings",
    "ElevenLabsVoice", "VoicesResponse", "ModelLanguage", "ElevenLabsModel", "UserSubscription", "UserInfoResponse",
    "SubscriptionResponse", "ElevenLabsTtsRequest", "ElevenLabsError", "ElevenLabsErrorDetail",
    "WhisperTranscriptionResponse", "WhisperVerboseResponse", "WhisperSegment", "WhisperWord", "OpenAiModelList",
    "OpenAiModel", "OpenAiError", "OpenAiErrorDetail",
};

// The named responses in their registration order.
const std::vector<std::string> kResponseNames = {
    "Health", "ChatCompletion", "ChatCompletionSuccessResponse", "ListVoices", "SingleTextToSpeechData",
    "RequestError", "EmptyResponse", "Characters", "StopSpeechToTextData", "VolumeData", "Languages", "Language",
    "Joules", "CatalogModels", "WebApiToken", "ImageGenerateData", "EmbeddingData", "ImageEditData",
    "VideoGenerateFromImageData", "VideoGenerateData", "VideoJobData", "GameDataKeyValue", "GameDataSuccess",
    "GameDataQuotaError", "GameDataBatchResponse", "SpriteGenerateJobCreated", "SpriteAnimateJobAccepted",
    "SpriteJobData",
};

// Gathers the first member of every entry into an ordered set. Comparing two results therefore
// ignores order and collapses duplicate names.
template <class Map>
std::set<std::string> keys(const Map& map) {
    std::set<std::string> result;
    for (const auto& entry : map) result.insert(entry.first);
    return result;
}

// Each row must find its path and an operation in that method's slot, with the same id and exactly
// one tag. The totals then make the document hold nothing beyond the table.
TEST(WholeDocument, EveryRegistrationStandsUnderItsPathAndMethod) {
    openapi::Document document = build_document();
    std::set<std::string> paths;
    for (const Registration& row : kRegistrations) {
        paths.insert(std::string(row.path));
        const auto found = document.paths.items.find(row.path);
        ASSERT_NE(found, document.paths.items.end()) << row.path;
        // slot gives the optional operation for one method; an empty optional means that method
        // has no operation under the path.
        const std::optional<openapi::Operation>& operation = found->second.slot(row.method);
        ASSERT_TRUE(operation.has_value()) << row.path << " " << row.operation_id;
        EXPECT_EQ(operation->operationId, std::string(row.operation_id)) << row.path;
        EXPECT_EQ(operation->tags, std::vector<std::string>{std::string(row.tag)}) << row.operation_id;
    }
    // Counting every operation in the document catches one that the table lacks, which the per-row
    // lookups alone cannot see.
    EXPECT_EQ(test_support::operations_of(document).size(), std::size(kRegistrations));
    // Equal key sets rule out any path in the document that no row names.
    EXPECT_EQ(keys(document.paths.items), paths);
    // 50 rows share 44 paths because some paths carry several methods. The two volume and language
    // paths have two methods each, and the user and global game-data paths have three each, which
    // removes 6.
    EXPECT_EQ(paths.size(), 44u);
}

// Compares name sets only, so the registration order the tables record is not checked here. The
// fatal size checks keep each table at its stated count before the comparison.
TEST(WholeDocument, ComponentsHoldExactlyTheRegisteredNames) {
    const openapi::Document document = build_document();
    ASSERT_EQ(kSchemaNames.size(), 89u);
    ASSERT_EQ(kResponseNames.size(), 28u);
    EXPECT_EQ(keys(document.components->schemas), std::set<std::string>(kSchemaNames.begin(), kSchemaNames.end()));
    EXPECT_EQ(keys(document.components->responses),
              std::set<std::string>(kResponseNames.begin(), kResponseNames.end()));
}

// "Embeddings" and "Profiles" are carried but not declared; "NPC" is declared
// but carried by no operation.
TEST(WholeDocument, TagsCarriedAndDeclared) {
    const openapi::Document document = build_document();
    std::set<std::string> declared;
    // Declared tags come from the document, while carried tags come from the table rows. The table
    // is tied to the document by EveryRegistrationStandsUnderItsPathAndMethod.
    for (const openapi::Tag& tag : *document.tags) declared.insert(tag.name);
    std::set<std::string> carried;
    for (const Registration& row : kRegistrations) carried.insert(std::string(row.tag));

    // Takes the set difference in both directions: tags that are carried but not declared, then
    // tags that are declared but not carried.
    std::set<std::string> undeclared;
    for (const std::string& tag : carried)
        if (!declared.contains(tag)) undeclared.insert(tag);
    EXPECT_EQ(undeclared, (std::set<std::string>{"Embeddings", "Profiles"}));

    std::set<std::string> unused;
    for (const std::string& tag : declared)
        if (!carried.contains(tag)) unused.insert(tag);
    EXPECT_EQ(unused, std::set<std::string>{"NPC"});
}

// The 32 operation collectors name 81 schemas under 55 distinct names (that
// each is registered with an equal schema is checked by
// Document.OperationSchemasAreAlreadyRegistered).
TEST(WholeDocument, OperationCollectorsNameRegisteredSchemas) {
    // The list keeps every pair the collectors append, repeats included. Its length counts each
    // naming (81), while the set below counts distinct names (55).
    developer_api::NamedSchemaList list;
    developer_api::collect_operations_schemas(list);
    EXPECT_EQ(list.size(), 81u);
    std::set<std::string> names;
    for (const developer_api::NamedSchema& pair : list) names.insert(pair.name);
    EXPECT_EQ(names.size(), 55u);
}

// Paths come out in byte order, a text before the longer texts it begins.
TEST(WholeDocument, PathsAreWrittenInByteOrder) {
    std::string text;
    openapi::write_json(build_document(), text);
    // Pairs where byte order matters. A path precedes longer paths it begins, so "/stt/language"
    // comes before "/stt/languages". "transcriptions" precedes "translations" because 'c' < 'l'.
    // '{' sorts after letters, so "/tts/eleven/voices/settings/default" precedes
    // "/tts/eleven/voices/{voice_id}".
    const std::vector<std::string_view> in_order = {
        "/ai_profiles",
        "/catalog/models",
        "/chat/completions",
        "/games/{game_id}/data/global",
        "/games/{game_id}/data/global/batch",
        "/games/{game_id}/data/user",
        "/stt/language",
        "/stt/languages",
        "/stt/whisper/audio/transcriptions",
        "/stt/whisper/audio/translations",
        "/tts/eleven/voices",
        "/tts/eleven/voices/settings/default",
        "/tts/eleven/voices/{voice_id}",
        "/video/job/{job_id}",
    };
    std::size_t previous = 0;
    for (std::string_view path : in_order) {
        // The leading line feed, four spaces and the quoted key followed by ": {" tie the match to
        // a line that opens an object keyed by the path at that indentation.
        const std::size_t at = text.find("\n    \"" + std::string(path) + "\": {");
        ASSERT_NE(at, std::string::npos) << path;
        // The offsets must rise strictly. Starting previous at 0 works because every match begins
        // at a line feed, which cannot be the first byte of the output.
        EXPECT_GT(at, previous) << path;
        previous = at;
    }
}

}  // namespace
