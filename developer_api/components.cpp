// The component registration: the named schemas, the named responses, and the
// schema collectors of the operations, each in the order in which the document
// registers them. Each area of the API adds its rows in their places below.
#include <string>
#include <utility>

#include "assembly.hpp"
#include "chat/chat_completion.hpp"
#include "chat/completion.hpp"
#include "chat/messages.hpp"
#include "chat/request.hpp"
#include "chat/responses.hpp"
#include "chat/streaming.hpp"
#include "chat/tools.hpp"
#include "common/request_error.hpp"
#include "speech/characters.hpp"
#include "speech/languages.hpp"
#include "speech/speech_data.hpp"
#include "speech/speech_request.hpp"
#include "speech/speech_to_text.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "speech/voices.hpp"
#include "speech/volume.hpp"
#include "system/health.hpp"

namespace developer_api {

namespace {

using openapi::Response;
using openapi::Schema;
using openapi::SortedMap;

// The schemas that T's collector gives, then T's own schema; an equal name
// replaces the schema stored before.
template <SchemaProvider T>
void register_schema(SortedMap<Schema>& schemas) {
    NamedSchemaList list;
    T::collect_schemas(list);
    merge_schemas(schemas, list);
    schemas.insert_or_assign(std::string(T::schema_name), T::schema());
}

template <ResponseType T>
void register_response(SortedMap<Response>& responses) {
    NamedResponse named = T::response();
    responses.insert_or_assign(std::move(named.name), std::move(named.response));
}

void register_schemas(SortedMap<Schema>& s) {
    // logs and profiles: IngestUploadResponse, AiProfileListEntry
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
    // account and catalogue: Joules, CatalogPrice, CatalogProvider, CatalogModel, CatalogModels
    // images and embeddings: ImageGenerateRequest, ImageGenerateData, EmbeddingInput,
    //   EmbeddingEncodingFormat, EmbeddingModel, EmbeddingRequest, EmbeddingVector, EmbeddingItem,
    //   EmbeddingUsage, EmbeddingData, ImageEditRequest, ImageEditData
    // video: VideoGenerateFromImageRequest, VideoGenerateFromImageData, VideoGenerateRequest,
    //   VideoGenerateData, VideoJobData
    // game data: GameDataKeyValue, GameDataSetRequest, GameDataSuccess, GameDataQuotaError,
    //   GameDataBatchRequest, GameDataBatchResponse
    // sprites: SpriteGenerateRequest, SpriteGenerateJobCreated, SpriteAnimateRequest,
    //   SpriteAnimateJobAccepted, SpriteJobData
    // ElevenLabs format: ElevenLabsVoiceSettings, ElevenLabsVoice, VoicesResponse, ModelLanguage,
    //   ElevenLabsModel, UserSubscription, UserInfoResponse, SubscriptionResponse,
    //   ElevenLabsTtsRequest, ElevenLabsError, ElevenLabsErrorDetail
    // Whisper format: WhisperTranscriptionResponse, WhisperVerboseResponse, WhisperSegment,
    //   WhisperWord, OpenAiModelList, OpenAiModel, OpenAiError, OpenAiErrorDetail
}

void register_responses(SortedMap<Response>& r) {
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
    // account and catalogue: Joules, CatalogModels, WebApiToken
    // images and embeddings: ImageGenerateData, EmbeddingData, ImageEditData
    // video: VideoGenerateFromImageData, VideoGenerateData, VideoJobData
    // game data: GameDataKeyValue, GameDataSuccess, GameDataQuotaError, GameDataBatchResponse
    // sprites: SpriteGenerateJobCreated, SpriteAnimateJobAccepted, SpriteJobData
}

}  // namespace

void merge_schemas(SortedMap<Schema>& schemas, NamedSchemaList& list) {
    for (NamedSchema& pair : list) schemas.insert_or_assign(std::move(pair.name), std::move(pair.schema));
}

openapi::Components registered_components() {
    openapi::Components components;
    register_schemas(components.schemas);
    register_responses(components.responses);
    return components;
}

void collect_operations_schemas(NamedSchemaList& list) {
    // In path-registration order, only the operations whose builders refer to
    // named schemas themselves:
    chat_completion::collect_schemas(list);
    speaks::collect_schemas(list);
    set_volume::collect_schemas(list);
    start_speech_to_text::collect_schemas(list);
    set_language::collect_schemas(list);
    // images and embeddings: image_generate, embeddings, image_edit
    // video: video_generate, video_generate_from_image
    // logs: ingest_upload
    // game data: set_user_game_data, batch_user_game_data, set_global_game_data,
    //   batch_global_game_data
    // profiles: list_ai_profiles
    // sprites: sprite_generate, sprite_animate, sprite_get_job
    // ElevenLabs format: eleven_get_voices_settings_default, eleven_get_user,
    //   eleven_get_user_subscription, eleven_get_models, eleven_get_voices,
    //   eleven_get_voice_by_id, eleven_get_voice_settings, eleven_text_to_speech,
    //   eleven_text_to_speech_stream
    // Whisper format: whisper_get_models, whisper_get_model_by_id, whisper_audio_translations,
    //   whisper_audio_transcriptions
}

}  // namespace developer_api
