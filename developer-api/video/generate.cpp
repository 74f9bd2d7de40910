/*
 * Describes the text-to-video generation request and its job-created answer for the OpenAPI
 * document. The request defines prompt and aspect_ratio here and gets the shared generation
 * options through with_generation_options. The answer's schema and response come from the
 * video_job_created helpers, given this type's own description and schema_name.
 */
#include "video/generate.hpp"

#include "video/job_created.hpp"
#include "video/request_options.hpp"

namespace developer_api {

using namespace openapi;

Schema VideoGenerateRequest::schema() {
    // with_generation_options wraps the object before example and description are set, so both
    // apply to the combined schema; the example's duration is written as an unsigned integer.
    return with_generation_options(object()
            .required_property("prompt", string().description(
                                             "Text prompt describing the video to generate. Maximum 1024 tokens."))
            .property("aspect_ratio",
                      string().nullable().description(
                          "Video aspect ratio: \"adaptive\", \"16:9\", \"9:16\", \"1:1\", \"4:3\", \"3:4\".\n"
                          "Defaults to \"1:1\"; \"adaptive\" lets the model choose.")))
        .example(JsonValue::object({{"prompt", "A spaceship flying through a nebula"},
                                    {"aspect_ratio", "16:9"},
                                    {"resolution", "720p"},
                                    {"duration", 5u},
                                    {"audio", false}}))
        .description("Text-to-video generation request\n"
                     "\n"
                     "# Examples\n"
                     "- **Generate video**: `{\"prompt\": \"A spaceship flying through a nebula\", "
                     "\"aspect_ratio\": \"16:9\", \"resolution\": \"720p\", \"duration\": 5}`");
}

Schema VideoGenerateData::schema() { return video_job_created::schema("Text-to-video job created response"); }

NamedResponse VideoGenerateData::response() { return video_job_created::response(schema_name, schema()); }

}  // namespace developer_api
