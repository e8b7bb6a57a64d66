#pragma once

#include <string>

#include "runtime/host/Host.h"
#include "ui/CursorManager.h"

namespace quillaby {

/// Opens an address in the browser, always over https.
class LinkScript : public Pointable {
public:
    std::string href;

    void OnPress() override {
        if (href.empty()) return;
        if (!href.starts_with("https://")) href.insert(0, "https://");
        Host::Current().device.OpenAddress(href);
    }
};

}  // namespace quillaby
