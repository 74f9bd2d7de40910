// The component registration: the named schemas, the named responses, and the
// schema collectors of the operations, each in the order in which the document
// registers them.
#include <string>
#include <utility>

#include "account/joules.hpp"
#include "account/logs_operations.hpp"
#include "account/profiles_operations.hpp"
#include "assembly.hpp"
#include "catalog/catalog_entries.hpp"
#include "catalog/catalog_models.hpp"
#include "chat/chat_completion.hpp"
#include "chat/completion.hpp"
#include "chat/messages.hpp"
#include "chat/request.hpp"
#include "chat/responses.hpp"
#include "chat/streaming.hpp"
#include "chat/tools.hpp"
#include "common/request_error.hpp"
#include "eleven/model_account_types.hpp"
#include "eleven/tts_endpoints.hpp"
#include "eleven/tts_request_types.hpp"
#include "eleven/voice_endpoints.hpp"
#include "eleven/voice_types.hpp"
#include "embeddings/embeddings_operation.hpp"
#include "embeddings/request.hpp"
#include "embeddings/result.hpp"
#include "game_data/batch.hpp"
#include "game_data/game_data_operations.hpp"
#include "game_data/quota_error.hpp"
#include "game_data/values.hpp"
#include "images/image_edit.hpp"
#include "images/image_edit_operation.hpp"
#include "images/image_generate.hpp"
#include "images/image_generate_operation.hpp"
#include "logs/ingest_upload_response.hpp"
#include "profiles/ai_profile_list_entry.hpp"
#include "speech/characters.hpp"
#include "speech/languages.hpp"
#include "speech/speech_data.hpp"
#include "speech/speech_request.hpp"
#include "speech/speech_to_text.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "speech/voices.hpp"
#include "speech/volume.hpp"
#include "sprites/jobs.hpp"
#include "sprites/requests.hpp"
#include "sprites/sprite_operations.hpp"
#include "system/health.hpp"
#include "video/generate.hpp"
#include "video/generate_from_image.hpp"
#include "video/job.hpp"
#include "video/video_operations.hpp"
#include "whisper/endpoints.hpp"
#include "whisper/openai_types.hpp"
#include "whisper/transcription_types.hpp"

namespace developer_api {

namespace {

using openapi::OrReference;
using openapi::Response;
using openapi::Schema;
using openapi::SortedMap;

// Every builder returns the same schema each time, so a name that is stored
// already holds the schema that storing it again would give: only a new name
// has its schema built.
void store_schema(SortedMap<Schema>& schemas, const NamedSchema& pair) {
    // lower_bound gives the first stored name not less than the new one, which is either that same
    // name or the spot where the new name belongs.
    const auto at = schemas.lower_bound(pair.name);
    // A name found here returns before pair.schema() is called, so a repeated name costs one
    // lookup and no build, and the first stored schema stays.
    if (at != schemas.end() && at->first == pair.name) return;
    // The iterator from lower_bound is the exact insertion point, so the hint spares emplace a
    // second search; the name is copied into a std::string key.
    schemas.emplace_hint(at, std::string(pair.name), pair.schema());
}

// The schemas that T's collector gives, then T's own schema.
template <SchemaProvider T>
void register_schema(SortedMap<Schema>& schemas) {
    // The list is local, so each type's collected schemas are merged at once and nothing carries
    // over between register_schema calls.
    NamedSchemaList list;
    T::collect_schemas(list);
    // Collected schemas go in before T's own. If the collector lists T itself, the store below
    // finds that name and skips it.
    merge_schemas(schemas, list);
    // T's schema is passed as the function pointer &T::schema, so it is built only when
    // store_schema finds the name new.
    store_schema(schemas, {std::string(T::schema_name), &T::schema});
}

template <ResponseType T>
void register_response(SortedMap<OrReference<Response>>& responses) {
    // Unlike a schema, each response is built whether or not its name is stored already.
    NamedResponse named = T::response();
    // insert_or_assign lets a later response with the same name replace an earlier one, whereas
    // store_schema keeps the first schema.
    responses.insert_or_assign(std::move(named.name), std::move(named.response));
}

// The map is sorted by name, so this call order does not change the order of the resulting map. It
// only decides which call builds each shared schema first, and because builders return the same
// schema each time, the content is the same either way. A type left off this list appears only if
// a collector passed to merge_schemas names it.
void register_schemas(SortedMap<Schema>& s) {
    // IngestUploadResponse is registered directly here and is also named by ingest_upload's
    // collector. Whichever is merged first builds it, and the other is skipped.
    register_schema<IngestUploadResponse>(s);
    register_schema<AiProfileListEntry>(s);
    register_schema<Chunk>(s);
    register_schema<ChatCompletionRequest>(s);
    register_schema<Function>(s);
    register_schema<Parameters>(s);
    register_schema<Property>(s);
    register_schema<Tool>(s);
    register_schema<FunctionCall>(s);
    register_schema<ToolCall>(s);
    register_schema<ChatCompletion>(s);
    register_schema<Usage>(s);
    register_schema<Choice>(s);
    register_schema<AssistantMessage>(s);
    register_schema<SseStream>(s);
    register_schema<MessageContent>(s);
    register_schema<ContentBlock>(s);
    register_schema<TextContent>(s);
    register_schema<ImageUrlContent>(s);
    register_schema<ImageUrl>(s);
    register_schema<Message>(s);
    register_schema<Role>(s);
    register_schema<Voice>(s);
    register_schema<VoiceGender>(s);
    register_schema<VoiceLanguage>(s);
    register_schema<AudioFormat>(s);
    register_schema<AdvancedVoice>(s);
    register_schema<SingleTextToSpeechRequest>(s);
    register_schema<SingleTextToSpeechData>(s);
    register_schema<RequestError>(s);
    register_schema<CharacterMinecraftMeta>(s);
    register_schema<CharacterMeta>(s);
    register_schema<Character>(s);
    register_schema<StartSpeechToTextRequest>(s);
    register_schema<SetVolumeRequest>(s);
    register_schema<LanguageInfo>(s);
    register_schema<SetLanguageRequest>(s);
    register_schema<Joules>(s);
    register_schema<CatalogPrice>(s);
    register_schema<CatalogProvider>(s);
    register_schema<CatalogModel>(s);
    register_schema<CatalogModels>(s);
    register_schema<ImageGenerateRequest>(s);
    register_schema<ImageGenerateData>(s);
    register_schema<EmbeddingInput>(s);
    register_schema<EmbeddingEncodingFormat>(s);
    register_schema<EmbeddingModel>(s);
    register_schema<EmbeddingRequest>(s);
    register_schema<EmbeddingVector>(s);
    register_schema<EmbeddingItem>(s);
    register_schema<EmbeddingUsage>(s);
    register_schema<EmbeddingData>(s);
    register_schema<ImageEditRequest>(s);
    register_schema<ImageEditData>(s);
    register_schema<VideoGenerateFromImageRequest>(s);
    register_schema<VideoGenerateFromImageData>(s);
    register_schema<VideoGenerateRequest>(s);
    register_schema<VideoGenerateData>(s);
    register_schema<VideoJobData>(s);
    register_schema<GameDataKeyValue>(s);
    register_schema<GameDataSetRequest>(s);
    register_schema<GameDataSuccess>(s);
    register_schema<GameDataQuotaError>(s);
    register_schema<GameDataBatchRequest>(s);
    register_schema<GameDataBatchResponse>(s);
    register_schema<SpriteGenerateRequest>(s);
    register_schema<SpriteGenerateJobCreated>(s);
    register_schema<SpriteAnimateRequest>(s);
    register_schema<SpriteAnimateJobAccepted>(s);
    register_schema<SpriteJobData>(s);
    register_schema<ElevenLabsVoiceSettings>(s);
    register_schema<ElevenLabsVoice>(s);
    register_schema<VoicesResponse>(s);
    register_schema<ModelLanguage>(s);
    register_schema<ElevenLabsModel>(s);
    register_schema<UserSubscription>(s);
    register_schema<UserInfoResponse>(s);
    register_schema<SubscriptionResponse>(s);
    register_schema<ElevenLabsTtsRequest>(s);
    register_schema<ElevenLabsError>(s);
    register_schema<ElevenLabsErrorDetail>(s);
    register_schema<WhisperTranscriptionResponse>(s);
    register_schema<WhisperVerboseResponse>(s);
    register_schema<WhisperSegment>(s);
    register_schema<WhisperWord>(s);
    register_schema<OpenAiModelList>(s);
    register_schema<OpenAiModel>(s);
    register_schema<OpenAiError>(s);
    register_schema<OpenAiErrorDetail>(s);
}

// Each response is keyed by the name its response() returns. Some, such as Health and
// EmptyResponse, are registered only here and have no entry in register_schemas.
void register_responses(SortedMap<OrReference<Response>>& r) {
    register_response<Health>(r);
    register_response<ChatCompletion>(r);
    register_response<ChatCompletionSuccessResponse>(r);
    register_response<ListVoices>(r);
    register_response<SingleTextToSpeechData>(r);
    register_response<RequestError>(r);
    register_response<EmptyResponse>(r);
    register_response<Characters>(r);
    register_response<StopSpeechToTextData>(r);
    register_response<VolumeData>(r);
    register_response<Languages>(r);
    register_response<Language>(r);
    register_response<Joules>(r);
    register_response<CatalogModels>(r);
    register_response<WebApiToken>(r);
    register_response<ImageGenerateData>(r);
    register_response<EmbeddingData>(r);
    register_response<ImageEditData>(r);
    // VideoGenerateFromImageData and VideoJobData register under their schema_name, the same key
    // as their component schema but in the separate responses map.
    register_response<VideoGenerateFromImageData>(r);
    register_response<VideoGenerateData>(r);
    register_response<VideoJobData>(r);
    register_response<GameDataKeyValue>(r);
    register_response<GameDataSuccess>(r);
    register_response<GameDataQuotaError>(r);
    register_response<GameDataBatchResponse>(r);
    register_response<SpriteGenerateJobCreated>(r);
    register_response<SpriteAnimateJobAccepted>(r);
    register_response<SpriteJobData>(r);
}

}  // namespace

// Entries are stored in list order, so when a name repeats, its first entry is built and later
// ones are skipped.
void merge_schemas(SortedMap<Schema>& schemas, const NamedSchemaList& list) {
    // Duplicates within the list, and names already in the map, are all handled by store_schema,
    // so the list may repeat entries.
    for (const NamedSchema& pair : list) store_schema(schemas, pair);
}

// Schemas and responses go into separate maps and do not touch each other, so neither registration
// depends on the other.
openapi::Components registered_components() {
    openapi::Components components;
    register_schemas(components.schemas);
    register_responses(components.responses);
    return components;
}

// Appends to the caller's list without removing duplicates; if several operations name the same
// schema, merge_schemas later keeps only one per name.
void collect_operations_schemas(NamedSchemaList& list) {
    // In path-registration order, only the operations whose builders refer to
    // named schemas themselves:
    chat_completion::collect_schemas(list);
    speaks::collect_schemas(list);
    set_volume::collect_schemas(list);
    start_speech_to_text::collect_schemas(list);
    set_language::collect_schemas(list);
    image_generate::collect_schemas(list);
    embeddings::collect_schemas(list);
    image_edit::collect_schemas(list);
    // Text-to-video comes before image-to-video here, the reverse of register_schemas, which
    // changes nothing since stored names are sorted and deduplicated.
    video_generate::collect_schemas(list);
    video_generate_from_image::collect_schemas(list);
    // The log upload, like list_ai_profiles below, names its response's schema by reference, which
    // is why its collector is called here.
    ingest_upload::collect_schemas(list);
    set_user_game_data::collect_schemas(list);
    batch_user_game_data::collect_schemas(list);
    set_global_game_data::collect_schemas(list);
    batch_global_game_data::collect_schemas(list);
    list_ai_profiles::collect_schemas(list);
    sprite_generate::collect_schemas(list);
    sprite_animate::collect_schemas(list);
    sprite_get_job::collect_schemas(list);
    eleven_get_voices_settings_default::collect_schemas(list);
    eleven_get_user::collect_schemas(list);
    eleven_get_user_subscription::collect_schemas(list);
    eleven_get_models::collect_schemas(list);
    eleven_get_voices::collect_schemas(list);
    eleven_get_voice_by_id::collect_schemas(list);
    eleven_get_voice_settings::collect_schemas(list);
    eleven_text_to_speech::collect_schemas(list);
    eleven_text_to_speech_stream::collect_schemas(list);
    whisper_get_models::collect_schemas(list);
    whisper_get_model_by_id::collect_schemas(list);
    whisper_audio_translations::collect_schemas(list);
    whisper_audio_transcriptions::collect_schemas(list);
}

}  // namespace developer_api
