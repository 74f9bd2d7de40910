/*
 * Adds the six optional generation settings that both video requests share to a request object
 * being built, so their field names and texts stay the same in both requests.
 */
#include "video/request_options.hpp"

#include <utility>

namespace developer_api {

using namespace openapi;

ObjectBuilder with_generation_options(ObjectBuilder request) {
    // Defaults and ranges, such as duration 2-30 and seed 0-2147483647, appear only in the
    // descriptions. No default, minimum or maximum is set on the schemas, so the schema itself
    // rejects no out-of-range value. The seed's upper bound is the largest int32, matching its
    // format.
    return std::move(request)
        .property("resolution", string().nullable().description(
                                    "Output resolution: \"480p\", \"720p\" or \"1080p\". Defaults to \"720p\"."))
        .property("duration", integer().nullable().format("int32").description(
                                  "Video length in seconds, 2-30. Defaults to 5. The price scales with it."))
        .property("audio", boolean().nullable().description(
                               "Generate a synchronized soundtrack. Defaults to false. Does not change the price."))
        .property("thinking", boolean().nullable().description(
                                  "Let the model reason about the scene before generating. Defaults to false.\n"
                                  "Does not change the price."))
        .property("prompt_expansion",
                  boolean().nullable().description(
                      "Let the model rewrite the prompt. Defaults to true; disabling it saves 20-60\n"
                      "seconds but usually lowers quality."))
        .property("seed", integer().nullable().format("int32").description(
                              "Seed for reproducible output, 0-2147483647. Random when omitted."));
}

}  // namespace developer_api
