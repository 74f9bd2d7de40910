/*
 * Builds the character schemas and converts the typed example character to JSON. Character's
 * schema embeds the converted example, so the schema and to_json_value must stay in step. The
 * metadata's schema and its JSON both write a "type" tag beside the fields of the kind's own
 * record.
 */
#include "speech/characters.hpp"

#include "common/json_fields.hpp"
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;
using json_fields::field_value;
using json_fields::insert_or_null;

namespace {

// The tag text of each kind of character metadata.
constexpr std::string_view kMinecraftKind = "Minecraft";

}  // namespace

Schema CharacterMinecraftMeta::schema() { return object().required_property("skin_url", string()); }

Schema CharacterMeta::schema() {
    // A single oneOf branch: an allOf of the kind record by reference and an object whose required
    // "type" allows only the kind tag.
    return one_of({all_of({ref(CharacterMinecraftMeta::schema_name),
                           object().required_property("type", string().enum_values({JsonValue(kMinecraftKind)}))})});
}

JsonValue CharacterMeta::to_json_value() const {
    // The variant has exactly one alternative, so std::get reads it directly without checking
    // which kind is held.
    const auto& minecraft = std::get<CharacterMinecraftMeta>(kind);
    // Writes the tag first and then "skin_url", giving {"type": tag, "skin_url": url}.
    JsonValue result = JsonValue::object({{"type", kMinecraftKind}});
    result.insert("skin_url", minecraft.skin_url);
    return result;
}

Schema Character::schema() {
    return object()
        .required_property("id", string())
        .required_property("name", string())
        .required_property("short_name", string())
        .required_property("greeting", string())
        .required_property("description", string())
        .required_property("voice_ids", array(string()))
        .property("meta", optional_ref(CharacterMeta::schema_name))
        .examples({example().to_json_value()});
}

JsonValue Character::to_json_value() const {
    JsonValue result = JsonValue::object({
        {"id", id},
        {"name", name},
        {"short_name", short_name},
        {"greeting", greeting},
        {"description", description},
        {"voice_ids", field_value(voice_ids)},
    });
    insert_or_null(result, "meta", meta);
    return result;
}

Character Character::example() {
    return {
        .id = "01956752-e94b-7a55-b9d9-249858e817dd",
        .name = "Chloe Awesome",
        .short_name = "Chloe",
        .greeting = "Hiya!",
        .description = "Chloe is a friendly assistant who loves to help you.",
        .voice_ids = {"01955d76-ed5b-73e0-a88d-cbeb3c5b499d"},
        .meta = CharacterMeta(CharacterMinecraftMeta{std::string(kExampleSkinUrl)}),
    };
}

// The answer's object sits inline, and each list item refers to the Character component.
NamedResponse Characters::response() {
    return {"Characters",
            json_response("", object().required_property("characters", array(ref(Character::schema_name))))};
}

// Adds 404 to the shared statuses around the Characters 200.
Responses selected_characters_responses() { return response_set(Characters::response().response, {"404"}); }

}  // namespace developer_api
