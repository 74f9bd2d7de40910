// The path registrations, in the order in which the document registers them.
// Each area of the API adds the rows of its operations in their places below.
#include "assembly.hpp"
#include "chat/chat_completion.hpp"
#include "registration.hpp"
#include "speech/character_operations.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "system/health_operation.hpp"

namespace developer_api {

openapi::Paths registered_paths() {
    openapi::Paths paths;
    register_path<health>(paths);
    register_path<chat_completion>(paths);
    register_path<list_voices>(paths);
    register_path<speaks>(paths);
    register_path<stop_speaking>(paths);
    register_path<set_volume>(paths);
    register_path<get_volume>(paths);
    register_path<selected_characters>(paths);
    register_path<start_speech_to_text>(paths);
    register_path<stop_speech_to_text>(paths);
    register_path<list_languages>(paths);
    register_path<get_language>(paths);
    register_path<set_language>(paths);
    // account: login_to_web, get_joules
    // images and embeddings: image_generate, embeddings, image_edit
    // video: video_generate, video_generate_from_image, video_get_job
    // catalogue and logs: list_catalog_models, ingest_upload
    // game data: get_user_game_data, set_user_game_data, delete_user_game_data,
    //   batch_user_game_data, get_global_game_data, set_global_game_data,
    //   delete_global_game_data, batch_global_game_data
    // profiles: list_ai_profiles
    // 3D models: model3d_generate_from_image, model3d_get_job
    // sprites: sprite_generate, sprite_animate, sprite_get_job
    // ElevenLabs format: eleven_get_voices_settings_default, eleven_get_user,
    //   eleven_get_user_subscription, eleven_get_models, eleven_get_voices,
    //   eleven_get_voice_by_id, eleven_get_voice_settings, eleven_text_to_speech,
    //   eleven_text_to_speech_stream
    // Whisper format: whisper_get_models, whisper_get_model_by_id,
    //   whisper_audio_translations, whisper_audio_transcriptions
    return paths;
}

}  // namespace developer_api
