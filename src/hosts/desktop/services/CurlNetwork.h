#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "runtime/host/Network.h"

namespace quillaby {

/// HTTP and HTTPS without blocking. Certificates are checked; redirects are not followed, since they would carry the
/// login token to wherever they point.
class CurlNetwork : public Network {
public:
    CurlNetwork();
    ~CurlNetwork() override;

    Pending<HttpResponse> Send(HttpRequest request) override;

    /// A backend may run on this very machine, so a request is always worth a try.
    Reachability CurrentReachability() const override { return Reachability::LocalNetwork; }

    /// Moves the exchanges on and completes those that have ended. Call it between frames.
    void Poll();

    /// Polls until every exchange has ended or the time is up.
    void Drain(std::chrono::milliseconds patience);

private:
    class Exchange;
    struct Pool;

    std::unique_ptr<Pool> pool_;  ///< Made by the first request, which keeps TLS off the way to the first picture.
    std::vector<std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace quillaby
