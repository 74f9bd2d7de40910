// The OpenAI-style bodies with which the Whisper-format endpoints answer: the
// model list, one model, and the error envelope with its detail. They exist
// as schemas only.
#pragma once

#include <string_view>

#include "interfaces.hpp"

namespace developer_api {

// One speech-to-text model.
struct OpenAiModel {
    static constexpr std::string_view schema_name = "OpenAiModel";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The list of speech-to-text models.
struct OpenAiModelList {
    static constexpr std::string_view schema_name = "OpenAiModelList";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<OpenAiModel>(list); }
};

// The error inside the envelope.
struct OpenAiErrorDetail {
    static constexpr std::string_view schema_name = "OpenAiErrorDetail";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_no_schemas(list); }
};

// The error envelope.
struct OpenAiError {
    static constexpr std::string_view schema_name = "OpenAiError";
    static openapi::Schema schema();
    static void collect_schemas(NamedSchemaList& list) { collect_referenced<OpenAiErrorDetail>(list); }
};

}  // namespace developer_api
