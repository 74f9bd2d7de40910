/*
 * Describes the request bodies of the sprite generation and animation jobs for the OpenAPI
 * document. Only prompt and asset_id are required, and every other property is nullable. Each
 * schema carries one JSON example built inline and markdown examples written into its description.
 * These live in two places, so changing a property means updating both.
 */
#include "sprites/requests.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace developer_api {

using namespace openapi;

namespace {

// Width and height share their bounds: whole pixels from 128 to 1024.
Schema pixel_size(std::string description) {
    // For example, 256 and 512 fall inside these bounds, while 100 and 2048 fall outside them;
    // nullable lets a client send null instead of a size.
    return integer()
        .nullable()
        .format("int32")
        .minimum(std::int64_t{128})
        .maximum(std::int64_t{1024})
        .description(std::move(description));
}

}  // namespace

// width and height both use pixel_size, so they share the 128 to 1024 range; the example picks 256
// by 256, and the default of 512 appears only in the descriptions, not as a schema default.
Schema SpriteGenerateRequest::schema() {
    return object()
        .required_property("prompt", string().description("The prompt describing the sprite to generate"))
        .property("name", string().nullable().description("Asset name (defaults to a generated name)"))
        .property("description", string().nullable().description("Asset description"))
        .property("width", pixel_size("Image width in pixels (128–1024, default 512)"))
        .property("height", pixel_size("Image height in pixels (128–1024, default 512)"))
        .property("project_id", string().nullable().description("Project UUID to associate this sprite with"))
        .description("Sprite generation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Minimal**: `{\"prompt\": \"A pixel art warrior character\"}`\n"
                     "- **Custom size**: `{\"prompt\": \"A pixel art dragon\", \"width\": 256, \"height\": 256}`\n"
                     "- **Named**: `{\"prompt\": \"Wizard sprite\", \"name\": \"wizard\", \"description\": "
                     "\"A robed wizard character\"}`")
        .example(JsonValue::object({{"prompt", "A pixel art warrior character facing right, game sprite style"},
                                    {"width", 256},
                                    {"height", 256}}));
}

Schema SpriteAnimateRequest::schema() {
    // Unlike the sprite sizes, frames and duration carry no minimum or maximum, and model is a
    // plain nullable string whose two values are named only in its description; the example sets
    // four of the seven properties.
    return object()
        .required_property("asset_id", string().description(
                                           "UUID of the source image asset to animate into a spritesheet"))
        .property("motion_prompt", string().nullable().description(
                                       "Optional motion description to guide the animation (e.g. \"walking "
                                       "cycle\", \"idle breathing\")"))
        .property("frames", integer().nullable().format("int32").description(
                                "Number of frames to generate (provider-dependent default)"))
        .property("model", string().nullable().description("Animation model variant: \"standard\" or \"new\""))
        .property("duration", number().nullable().format("float").description(
                                  "Animation duration in seconds (provider-dependent default)"))
        .property("loop", boolean().nullable().description("Whether the animation should loop"))
        .property("project_id", string().nullable().description("Project UUID to associate this animation with"))
        .description("Sprite animation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Basic**: `{\"asset_id\": \"a1b2c3d4-e5f6-7890-abcd-ef1234567890\"}`\n"
                     "- **With motion**: `{\"asset_id\": \"...\", \"motion_prompt\": \"walking cycle\", \"frames\": "
                     "8, \"loop\": true}`")
        .example(JsonValue::object({{"asset_id", "a1b2c3d4-e5f6-7890-abcd-ef1234567890"},
                                    {"motion_prompt", "walking cycle animation"},
                                    {"frames", 8},
                                    {"loop", true}}));
}

}  // namespace developer_api
