/*
 * Sends requests and reports the connection through the page's `network` object, which WebDevice
 * also uses to open pages.
 */
#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Network.h"

namespace quillaby {

class WebNetwork : public Network {
public:
    explicit WebNetwork(const Script& page) : network_(page["network"]) {}

    Pending<HttpResponse> Send(HttpRequest request) override;
    Reachability CurrentReachability() const override;

private:
    Script network_;
};

}  // namespace quillaby
