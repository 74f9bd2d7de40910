// The options that both video generation requests take beside their prompt,
// images and aspect ratio, with the same texts.
#pragma once

#include "openapi/builders.hpp"

namespace developer_api {

// The request object with the optional resolution, duration, audio,
// thinking, prompt_expansion and seed fields added.
openapi::ObjectBuilder with_generation_options(openapi::ObjectBuilder request);

}  // namespace developer_api
