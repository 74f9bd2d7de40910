/*
 * Defines the schemas of the OpenAI-style model list, single model and error envelope; the list
 * and the envelope point at their parts by reference instead of inlining them.
 */
#include "whisper/openai_types.hpp"

namespace developer_api {

using namespace openapi;

Schema OpenAiModelList::schema() {
    return object()
        .required_property("object", string())
        .required_property("data", array(ref(OpenAiModel::schema_name)));
}

Schema OpenAiModel::schema() {
    return object()
        .required_property("id", string())
        .required_property("object", string())
        .required_property("created", integer().format("int64"))
        .required_property("owned_by", string());
}

Schema OpenAiError::schema() {
    return object().required_property("error", ref(OpenAiErrorDetail::schema_name));
}

// message and type must be present, while param and code are optional and may also be null.
Schema OpenAiErrorDetail::schema() {
    return object()
        .required_property("message", string())
        .required_property("type", string())
        .property("param", string().nullable())
        .property("code", string().nullable());
}

}  // namespace developer_api
