/*
 * Builds the schemas and named responses of the account answers: the joule balance object, whose
 * patron tier description is assembled at run time from kPatronTierNames, and the one-field web
 * API token object. Both responses carry their object inline as the JSON body rather than as a
 * reference to a component.
 */
#include "account/joules.hpp"

namespace developer_api {

using namespace openapi;

std::string patron_tier_description() {
    std::string text = "User's patron tier (";
    // The separator goes before every name but the first, so the four names give ("Bronze",
    // "Silver", "Gold", "Platinum") inside the text.
    for (std::size_t i = 0; i < kPatronTierNames.size(); ++i) {
        if (i > 0) text += ", ";
        text += '"';
        text += kPatronTierNames[i];
        text += '"';
    }
    text += ") or empty string if not a patron";
    return text;
}

Schema Joules::schema() {
    return object()
        .required_property("joules", integer().format("int64").description("User's joule balance"))
        .required_property("patron_tier", string().description(patron_tier_description()))
        .required_property("user_id", string().description("The authenticated user's unique identifier"))
        .description("Joules response");
}

NamedResponse Joules::response() {
    // schema_name is a string_view, so it is copied into a std::string for the pair's name.
    return {std::string(schema_name), json_response("Joules response", schema())};
}

// The property name is the web API's own wire key, in camel case.
NamedResponse WebApiToken::response() {
    return {"WebApiToken",
            json_response("", object().required_property("qvKey",
                                                          string().description("The token to use for the web API")))};
}

}  // namespace developer_api
