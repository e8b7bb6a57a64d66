/*
 * Turns a request into a call of the page's `send` and its later answer into an HttpResponse. It
 * also reports the kind of connection.
 */
#include "hosts/web/glue/WebNetwork.h"

namespace quillaby {

Pending<HttpResponse> WebNetwork::Send(HttpRequest request) {
    Script headers = Script::object();
    for (const auto& [name, value] : request.headers) headers.set(name, value);
    // A request without a body sends null, which the script can tell from an empty text.
    const Script body = request.body ? Script(*request.body) : Script::null();

    Pending<HttpResponse> response;
    Then(network_.call<Script>("send", request.method, request.url, headers, body), [response](const Script& answer) {
        // An `error` that is a text means there was no answer, and then `status` and `body` aren't
        // read.
        const auto error = OptionalText(answer["error"]);
        response.Complete(error ? HttpResponse::NoAnswer(*error)
                                : HttpResponse::Answer(answer["status"].as<int>(), answer["body"].as<std::string>()));
    });
    return response;
}

Reachability WebNetwork::CurrentReachability() const {
    if (!network_.call<bool>("isOnline")) return Reachability::None;
    // Any connection that isn't cellular counts as the local network.
    return network_.call<bool>("isCellular") ? Reachability::CarrierData : Reachability::LocalNetwork;
}

}  // namespace quillaby
