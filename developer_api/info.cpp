/*
 * Builds the information block of the document. document_info sets the title, version,
 * terms-of-service address, an empty license, a contact name and a Markdown description.
 * description() builds that Markdown by alternating raw string literals with addresses from
 * links.hpp. Changing an address there changes both the terms field and the links inside the text.
 */
#include <string>

#include "assembly.hpp"
#include "links.hpp"

namespace developer_api {

namespace {

// The guide to the local API that readers of the document see first: Markdown,
// 94 lines each ended by a line feed, the first one empty.
std::string description() {
    // The text is built by appending pieces in order. Each literal stops exactly where an address
    // has to go, and the next literal goes on right after it.
    std::string text;
    // A raw literal keeps the Markdown verbatim: table pipes, backticks and quotes need no
    // escaping. The line feed right after the opening R"( makes the text's first line empty.
    text += R"(
The **Quorvex API** gives AI tools to developers for building their own AI powered games/mods
or players for powering AI games that supports local AI models.

## Prerequisites

* Download and run the latest version of the Quorvex App at )";
    // The address ends the prerequisites sentence; the next literal begins with the full stop that
    // closes it.
    text += links::product_site;
    text += R"(.

## Calling the API

The Quorvex API is hosted at `http://127.0.0.1:<port>` while the App is running. The default
port is **4315**, but if that port is already in use by another application, the API will
automatically bind to an available port instead.

To discover the actual port, read the `api.port` file from the app config directory:

| Platform | Path |
|----------|------|
| macOS | `~/Library/Application Support/game.quorvex.client/api.port` |
| Windows | `%APPDATA%/game.quorvex.client/api.port` |
| Linux | `~/.config/game.quorvex.client/api.port` |

The file contains the port number as plain text. It is created when the API starts and
**removed when the app exits cleanly**, so its presence also indicates the app is running.

Because `http://localhost` doesn't work due to IPv6 conflicts, always use `http://127.0.0.1:<port>` directly.

You can also access the API via the Swagger UI at `http://127.0.0.1:<port>/docs` where you
can interact with the API directly.

## Creating a game [For Game Developers Only]

Before you start using the API create your game in the [Developer Dashboard]()";
    // The previous literal ends with "(" and the next one starts with ")", so the address becomes
    // the target of the Markdown link [Developer Dashboard](...). Dropping either bracket breaks
    // the link.
    text += links::developer_dashboard;
    text += R"(). And make
note of the Game Client Id - no need to publish the game yet.

## Authentication [For Game Developers Only]

Users must be authenticated in the Quorvex App for the API to work.

Put your Game Client Id in a `quorvex-game-key` header of all your requests. Your Game Client Id
can be found in the [Developer Dashboard]()";
    // The same address is used again for the second dashboard link, wrapped in the same way by
    // brackets in the literals around it.
    text += links::developer_dashboard;
    text += R"() under your game.

We also highly recommend `pinging the health end point every 60s`, this allows us to calculate your game's `time-spent`
and time-spent is used to calculate your game's revenue share in our reward program partly.

## Mod resources [For Game Developers Only]

If your mod uses AI for several features, name the feature each call is for in a `quorvex-resource`
header, for example `quorvex-resource: planning-tasks`. Players can then pick a different model for
each feature in the Quorvex App (chat model, provider and thinking, plus image, voice, embedding and
video models where the feature uses them). Without a choice, the call uses your suggestion (see
below) or the player's default.

* A key is lowercase letters, digits and hyphens, starting with a letter or digit, at most 64
  characters. The App trims and lowercases the value; a key that is still invalid is ignored and
  logged once.
* Keep sending `quorvex-game-key`: features are looked up within your game. Ask us to register your
  game's features and their keys; once your mod ships a key, keep it unchanged.
* The header works on every endpoint, including the NPC API. Calls through an AI config profile
  (`/<profile>/v1/...`) ignore it, since the profile decides the models.
* A call is never refused because of the header. An unknown key is served as if it were absent.

### Suggesting a model

Next to `quorvex-resource`, send `quorvex-suggested-model` with the model you recommend for that
call, for example `quorvex-suggested-model: deepseek_v3_2`. The value is an `id` from
`GET /v1/catalog/models` (`?kind=llm|image_gen|image_edit|tts|embedding|video`); for chat it may be
a provider's `id`, which also picks the provider. A player who turns your mod on in the App runs each
feature on your suggestion unless they choose their own model for it.

* Send it per call, with a model of that call's kind (a chat model on chat calls, an embedding
  model on embedding calls). Don't set it as a default header on every request.
* It only works on a feature we registered for that kind; ask us to add a kind to a feature.
* The free chat model can't be suggested. A patron-only model suggested to a player who is not a
  patron, or an unknown or retired one, is not used: the player's default serves instead.
* Embedding is stricter, since another model would write vectors your store can't read: a known
  embedding model that can't be used fails the call (400 for a retired one, 402 for a patron-only
  one) instead of falling back. Keep your embedding suggestion stable across versions.

## Getting Help

If you have any questions or need help, please join our [Discord server]()";
    // Same bracket pattern: the invite address becomes the target of the chat server link.
    text += links::community_chat_invite;
    text += R"().

## Web API

If your game does not allow access to localhost (127.0.0.1) or it is a multiplayer game, you can use our [Web API]()";
    // Same pattern for the web API link; the next literal closes the bracket and finishes the
    // sentence.
    text += links::web_api_reference;
    text += R"() instead.

## Alternative API format

The **Alternative API format** section provides compatibility endpoints for applications that use **Whisper STT** (OpenAI-compatible speech-to-text) or **ElevenLabs TTS** (text-to-speech) API formats.

These endpoints use the **same underlying models** selected by the user in the Quorvex App - they simply provide a familiar API format for easier integration with existing applications.

<b>NOTE:</b> By using this API you agree to our
)";
    return text;
}

}  // namespace

// Builds a new Info on each call, and description() rebuilds its whole text each time.
openapi::Info document_info() {
    openapi::Info info;
    info.title = "Quorvex Developer API";
    info.version = "0.1.0";
    // The links are string_view constants, while termsOfService holds a std::string, so the
    // address is copied in explicitly.
    info.termsOfService = std::string(links::terms_of_service);
    info.description = description();
    info.license = openapi::License{};  // written with an empty name
    // contact is an optional. emplace() creates an empty contact first, because using -> on an
    // empty optional is undefined behaviour.
    info.contact.emplace();
    info.contact->name = "brunnix ai";
    return info;
}

}  // namespace developer_api
