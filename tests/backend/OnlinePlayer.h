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

/// Lets a player's next launch talk to the host over real HTTP. Each answer is there by the following frame.
inline void GoOnline(Player& player, const RunningBackend& backend) {
    player.host.device.settings["QUILLABY_LOCAL_HOST"] = fmt::format("127.0.0.1:{}", backend.port);
    player.host.network.server = [network = std::make_shared<CurlNetwork>()](const HttpRequest& request) {
        auto exchange = network->Send(request);
        network->Drain(60s);
        return exchange;
    };
}

}  // namespace quillaby
