// The playback volume: the request that sets it and the answer that reads it,
// each a typed value with its JSON conversion.
#pragma once

#include <string_view>

#include "interfaces.hpp"
#include "openapi/json_value.hpp"

namespace developer_api {

// The volume of both examples, a single-precision number: written widened to
// double, as 0.699999988079071.
inline constexpr float kExampleVolume = 0.7f;

struct SetVolumeRequest {
    float volume = 0.0f;

    static constexpr std::string_view schema_name = "SetVolumeRequest";
    // The object schema with the converted example as its one "examples" entry.
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }

    // {"volume": <widened volume>}; a volume that is not finite is written as null.
    openapi::JsonValue to_json_value() const;
};

// The current volume: a named response only, not a component schema.
struct VolumeData {
    float volume = 0.0f;

    // The object inline under "application/json", with the converted example
    // on the media type.
    static NamedResponse response();

    // {"volume": <widened volume>}; a volume that is not finite is written as null.
    openapi::JsonValue to_json_value() const;
};

// The answer of stopping speech and of setting the volume: an empty 200 and
// the four standard statuses.
openapi::Responses stop_speaking_responses();
// The answer of reading the volume: the 200 VolumeData and the four standard statuses.
openapi::Responses get_volume_responses();

}  // namespace developer_api
