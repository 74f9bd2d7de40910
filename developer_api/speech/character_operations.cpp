/*
 * Builds the selected characters operation. It has no request body, and its responses come from
 * selected_characters_responses in speech/characters.hpp.
 */
#include "speech/character_operations.hpp"

#include "speech/characters.hpp"

namespace developer_api {

using namespace openapi;

Responses selected_characters::responses() { return selected_characters_responses(); }

Operation selected_characters::operation() {
    Operation op;
    op.responses = responses();
    op.operationId = "selected_characters";
    op.summary = "Get selected characters";
    op.description = "Returns the list of selected characters that the user has chosen in the Quorvex App.";
    return op;
}

}  // namespace developer_api
