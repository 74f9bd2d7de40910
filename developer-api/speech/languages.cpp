/*
 * Builds the language schemas and the response sets of the three language operations: listing the
 * available languages, reading the current one and setting it.
 */
#include "speech/languages.hpp"

#include "common/request_error.hpp"

namespace developer_api {

using namespace openapi;

Schema LanguageInfo::schema() {
    return object()
        .required_property("name", string().description("The language name (e.g. \"English (US)\")"))
        .required_property("code", string().description("The language code (e.g. \"en-US\")"));
}

// Only the code is sent; its example uses the same form as the code in LanguageInfo.
Schema SetLanguageRequest::schema() {
    return object().required_property(
        "code", string().description("Language code to set as the user's language").example("en-US"));
}

// List items refer to the LanguageInfo component, while the current-language answer below writes
// its code and name inline instead.
NamedResponse Languages::response() {
    return {"Languages",
            json_response("", object().required_property(
                                  "languages", array(ref(LanguageInfo::schema_name))
                                                   .description("List of available languages for speech to text")))};
}

NamedResponse Language::response() {
    return {"Language",
            json_response("", object()
                                  .required_property("code", string().description("The current language code"))
                                  .required_property("name", string().description("The current language name")))};
}

Responses list_languages_responses() { return response_set(Languages::response().response); }

Responses get_language_responses() { return response_set(Language::response().response); }

// Setting the language answers with the empty response and adds 400 to the standard statuses.
Responses set_language_responses() { return response_set(EmptyResponse::response().response, {"400"}); }

}  // namespace developer_api
