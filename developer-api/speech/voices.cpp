/*
 * Describes a voice and the voices listing for the OpenAPI document. Voice is a component schema
 * with four required strings. The listing's inline object refers to Voice by schema_name, so the
 * reference resolves only if Voice is registered among the components. list_voices_responses
 * passes no extra statuses beyond the 200 body.
 */
#include "speech/voices.hpp"

#include "common/named_response.hpp"
#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Schema Voice::schema() {
    return object()
        .required_property("id", string().description(
                                     "ID\n\nThis ID can be used to select the voice for the Text to Speech API"))
        .required_property("name", string().description("Name"))
        .required_property("language", string().description("Language"))
        .required_property("gender", string().description("Gender"))
        .description("Voice object\n\nRepresents a single voice that can be used for Text to Speech");
}

NamedResponse ListVoices::response() {
    return inline_named_response(
        "ListVoices", object()
                          .required_property("voices", array(ref(Voice::schema_name)).description("List of available voices"))
                          .description("List Voices Response\n\nResponse for the List Voices endpoint"));
}

Responses list_voices_responses() { return response_set(ListVoices::response().response); }

}  // namespace developer_api
