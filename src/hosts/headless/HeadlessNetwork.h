#pragma once

#include <functional>
#include <vector>

#include "runtime/host/Network.h"

namespace quillaby {

/// Notes every request and lets a function answer it, at once, later or never.
class HeadlessNetwork : public Network {
public:
    using Server = std::function<Pending<HttpResponse>(const HttpRequest&)>;

    /// Without one, every connection is refused.
    Server server;
    Reachability reachability = Reachability::LocalNetwork;
    std::vector<HttpRequest> requests;

    Pending<HttpResponse> Send(HttpRequest request) override {
        requests.push_back(request);
        return server ? server(request) : Pending<HttpResponse>::Done(HttpResponse::NoAnswer("Connection refused"));
    }

    Reachability CurrentReachability() const override { return reachability; }
};

}  // namespace quillaby
