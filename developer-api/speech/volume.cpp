/*
 * Describes setting and reading the playback volume for the OpenAPI document. Both examples pass
 * kExampleVolume through to_json_value, so the float reaches the JSON widened to double. The set
 * request is a component schema with its example under "examples", while the read answer carries
 * its object inline with the example on the media type.
 */
#include "speech/volume.hpp"

#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Schema SetVolumeRequest::schema() {
    return object()
        .required_property("volume", number()
                                         .format("float")
                                         .description("Volume level between 0 and 1")
                                         .maximum(2.0)
                                         .minimum(0.0))
        .examples({SetVolumeRequest{kExampleVolume}.to_json_value()})
        .description("Set volume request");
}

JsonValue SetVolumeRequest::to_json_value() const { return JsonValue::object({{"volume", volume}}); }

NamedResponse VolumeData::response() {
    Schema body = object()
                      .required_property("volume", number().format("float").description(
                                                       "Current volume level between 0 and 1"))
                      .description("Volume data");
    // This answer gets the description "Volume data", unlike the empty descriptions of the other
    // inline speech answers.
    return {"VolumeData", openapi::response("Volume data", "application/json",
                                            media(std::move(body), VolumeData{kExampleVolume}.to_json_value()))};
}

JsonValue VolumeData::to_json_value() const { return JsonValue::object({{"volume", volume}}); }

Responses stop_speaking_responses() { return response_set(EmptyResponse::response().response); }

Responses get_volume_responses() { return response_set(VolumeData::response().response); }

}  // namespace developer_api
