// The path registrations, in the order in which the document registers them.
#include "account/account_operations.hpp"
#include "account/catalog_operations.hpp"
#include "account/logs_operations.hpp"
#include "account/profiles_operations.hpp"
#include "assembly.hpp"
#include "chat/chat_completion.hpp"
#include "eleven/tts_endpoints.hpp"
#include "eleven/voice_endpoints.hpp"
#include "embeddings/embeddings_operation.hpp"
#include "game_data/game_data_operations.hpp"
#include "images/image_edit_operation.hpp"
#include "images/image_generate_operation.hpp"
#include "model3d/model3d_operations.hpp"
#include "registration.hpp"
#include "speech/character_operations.hpp"
#include "speech/stt_operations.hpp"
#include "speech/tts_operations.hpp"
#include "sprites/sprite_operations.hpp"
#include "system/health_operation.hpp"
#include "video/video_operations.hpp"
#include "whisper/endpoints.hpp"

namespace developer_api {

// Every type passed to register_path must satisfy OperationSpec. An operation whose method is not
// get, put, post or delete, or that lacks a path, tag or operation(), stops this file from
// compiling.
openapi::Paths registered_paths() {
    openapi::Paths paths;
    // Each call adds one operation to paths. Calls for the same path string merge into one path
    // item instead of replacing each other.
    register_path<health>(paths);
    register_path<chat_completion>(paths);
    register_path<list_voices>(paths);
    register_path<speaks>(paths);
    register_path<stop_speaking>(paths);
    // set_volume has no responses() of its own; its operation borrows the stop-speaking responses.
    register_path<set_volume>(paths);
    register_path<get_volume>(paths);
    register_path<selected_characters>(paths);
    register_path<start_speech_to_text>(paths);
    register_path<stop_speech_to_text>(paths);
    register_path<list_languages>(paths);
    // get_language and set_language share the path /stt/language. The second call joins the first
    // one's item, in the post slot next to the get slot.
    register_path<get_language>(paths);
    register_path<set_language>(paths);
    register_path<login_to_web>(paths);
    register_path<get_joules>(paths);
    register_path<image_generate>(paths);
    register_path<embeddings>(paths);
    register_path<image_edit>(paths);
    register_path<video_generate>(paths);
    register_path<video_generate_from_image>(paths);
    register_path<video_get_job>(paths);
    register_path<list_catalog_models>(paths);
    register_path<ingest_upload>(paths);
    // The user get, set and delete operations share kUserGameDataPath, so these three calls fill
    // the get, put and delete slots of one path item. The batch operation has a path of its own.
    register_path<get_user_game_data>(paths);
    register_path<set_user_game_data>(paths);
    register_path<delete_user_game_data>(paths);
    register_path<batch_user_game_data>(paths);
    // The same merging applies to the global store: three slots on one path, plus a separate batch
    // path.
    register_path<get_global_game_data>(paths);
    register_path<set_global_game_data>(paths);
    register_path<delete_global_game_data>(paths);
    register_path<batch_global_game_data>(paths);
    register_path<list_ai_profiles>(paths);
    // The 3D model operations have no collect_schemas. Registration itself needs only path,
    // method, tag and operation().
    register_path<model3d_generate_from_image>(paths);
    register_path<model3d_get_job>(paths);
    register_path<sprite_generate>(paths);
    register_path<sprite_animate>(paths);
    register_path<sprite_get_job>(paths);
    // The eleven_ and whisper_ operations are registered last, one path each.
    register_path<eleven_get_voices_settings_default>(paths);
    register_path<eleven_get_user>(paths);
    register_path<eleven_get_user_subscription>(paths);
    register_path<eleven_get_models>(paths);
    register_path<eleven_get_voices>(paths);
    register_path<eleven_get_voice_by_id>(paths);
    register_path<eleven_get_voice_settings>(paths);
    register_path<eleven_text_to_speech>(paths);
    register_path<eleven_text_to_speech_stream>(paths);
    register_path<whisper_get_models>(paths);
    register_path<whisper_get_model_by_id>(paths);
    register_path<whisper_audio_translations>(paths);
    register_path<whisper_audio_transcriptions>(paths);
    return paths;
}

}  // namespace developer_api
