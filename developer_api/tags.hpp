// The names of the tags that the document declares; an operation carries one
// of them (or a tag of its own that the document does not declare).
#pragma once

#include <string_view>

namespace developer_api::tag_name {

inline constexpr std::string_view system = "System";
inline constexpr std::string_view chat = "Chat";
inline constexpr std::string_view catalog = "Catalog";
inline constexpr std::string_view stt = "STT";
inline constexpr std::string_view tts = "TTS";
inline constexpr std::string_view npc = "NPC";
inline constexpr std::string_view image = "Image";
inline constexpr std::string_view model_3d = "3D Model";
inline constexpr std::string_view video = "Video";
inline constexpr std::string_view sprite = "Sprite";
inline constexpr std::string_view game_data = "Game Data";
inline constexpr std::string_view debug = "Debug";
inline constexpr std::string_view alternative_api_format = "Alternative API format";

// Carried by one operation each, but not in the document's list of tags.
inline constexpr std::string_view embeddings = "Embeddings";
inline constexpr std::string_view profiles = "Profiles";

}  // namespace developer_api::tag_name
