#pragma once

#include "backend/server/Server.h"
#include "hosts/desktop/services/CurlNetwork.h"
#include "support/Player.h"
#include "support/TemporaryFolder.h"

namespace quillaby {

/// The development host, in the test's own process. Its data last from one start to the next; its port does not.
class RunningBackend {
public:
    TemporaryFolder folder;
    backend::Server::Options options{.data = folder.Path() / "accounts"};
    int port = 0;

    RunningBackend() { Start(); }

    void Start() { port = server_.emplace(options).Port(); }
    void Stop() { server_.reset(); }

private:
    std::optional<backend::Server> server_;
};

/// The requests of a player that a bad network loses on their way, so that no answer comes back.
using Dropped = std::function<bool(const HttpRequest& request)>;

/// Lets a player talk to the host over real HTTP, at once and at its next launches. Each answer is there by the
/// following frame.
inline void GoOnline(Player& player, const RunningBackend& backend, Dropped dropped = {}) {
    player.host.device.settings["QUILLABY_LOCAL_HOST"] = fmt::format("127.0.0.1:{}", backend.port);
    player.host.network.server = [network = std::make_shared<CurlNetwork>(),
                                  dropped = std::move(dropped)](const HttpRequest& request) {
        if (dropped && dropped(request)) return Pending<HttpResponse>::Done(HttpResponse::NoAnswer("lost on the way"));
        auto exchange = network->Send(request);
        network->Drain(60s);
        return exchange;
    };
}

}  // namespace quillaby
