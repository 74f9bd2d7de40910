// The characters that the user has chosen in the app: the character, its
// game-specific metadata and the answer that lists them; typed values with
// their JSON conversions and named schema types.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

// The skin image of the example character: a PNG on a reserved example host.
inline constexpr std::string_view kExampleSkinUrl = "https://quorvex.example/skins/chloe.png";

// The metadata of a character in Minecraft.
struct CharacterMinecraftMeta {
    std::string skin_url;

    static constexpr std::string_view schema_name = "CharacterMinecraftMeta";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// A character's metadata, tagged by its game under "type"; "Minecraft" is the
// only kind. Written as one object that holds "type" beside the fields of the
// kind's record.
struct CharacterMeta {
    std::variant<CharacterMinecraftMeta> kind;

    CharacterMeta(CharacterMinecraftMeta minecraft) : kind(std::move(minecraft)) {}

    static constexpr std::string_view schema_name = "CharacterMeta";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<CharacterMinecraftMeta>(list); }

    openapi::JsonValue to_json_value() const;
};

struct Character {
    std::string id;
    std::string name;
    std::string short_name;
    std::string greeting;
    std::string description;
    std::vector<std::string> voice_ids = {};
    std::optional<CharacterMeta> meta = std::nullopt;

    static constexpr std::string_view schema_name = "Character";
    // The object schema with the converted example character as its one
    // "examples" entry.
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<CharacterMeta>(list); }

    // An absent meta is written as null.
    openapi::JsonValue to_json_value() const;

    // The example character, built anew on every call.
    static Character example();
};

// The answer of GET /selected_characters: {"characters": [...]} inline; not a
// component schema.
struct Characters {
    std::vector<Character> characters;

    static NamedResponse response();
};

// The 200 (Characters), the four standard statuses and 404 with the RequestError body.
openapi::Responses selected_characters_responses();

}  // namespace developer_api
