/*
 * Lists the tags the document declares, each a tag_name constant paired with its description, and
 * the document's single server entry. Embeddings and Profiles are not listed, so the operations
 * carrying them use undeclared tags.
 */
#include <string>
#include <string_view>
#include <utility>

#include "assembly.hpp"
#include "tags.hpp"

namespace developer_api {

namespace {

// The name is copied into an owned string because the Tag keeps a std::string while the argument
// is a view of a constant.
openapi::Tag declared(std::string_view name, std::string description) {
    openapi::Tag t;
    t.name = std::string(name);
    t.description = std::move(description);
    return t;
}

}  // namespace

// A new vector on each call; every entry's name is one of the tag_name constants.
std::vector<openapi::Tag> declared_tags() {
    return {
        declared(tag_name::system, "Health, web API authentication, and system information"),
        declared(tag_name::chat, "Chat completions with AI models"),
        declared(tag_name::catalog, "The Quorvex models a mod can suggest with quorvex-suggested-model"),
        declared(tag_name::stt, "Speech to text"),
        declared(tag_name::tts, "Text to speech"),
        declared(tag_name::npc, "NPC conversation management"),
        declared(tag_name::image, "AI image generation and editing"),
        declared(tag_name::model_3d, "3D model generation from images"),
        declared(tag_name::video, "AI video generation"),
        declared(tag_name::sprite, "Sprite generation and animation"),
        declared(tag_name::game_data, "User and global game data storage"),
        declared(tag_name::debug, "Debug log upload"),
        declared(tag_name::alternative_api_format,
                 "Whisper STT and ElevenLabs TTS compatible endpoints. These use the same models "
                 "selected in the Quorvex App."),
    };
}

// The URL "/v1" is relative, so each operation path such as /health resolves under /v1 on the host
// serving the document, as the descriptions' /v1/... paths assume.
std::vector<openapi::Server> document_servers() {
    openapi::Server server;
    server.url = "/v1";
    return {server};
}

}  // namespace developer_api
