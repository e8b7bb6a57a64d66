/*
 * Builds the configuration by laying named settings over the defaults, and keeps one result per
 * run. Read depends only on the lookup it is given, while Instance supplies the host's settings.
 */
#include "core/settings/Deployment.h"

#include <stdexcept>

#include "runtime/base/PerRun.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"

namespace quillaby {

Deployment Deployment::Read(const Lookup& lookup) {
    // An unset or empty setting leaves the field's default in place. A length of 0 means that any
    // length will do; otherwise the bytes are counted, and a mismatch throws before the field is
    // touched.
    const auto read = [&lookup](std::string_view name, std::string& field, std::size_t length = 0) {
        const std::string value = lookup(name).value_or("");
        if (value.empty()) return;
        if (length != 0 && value.size() != length) {
            throw std::invalid_argument(fmt::format("{} must have a length of {}, not {}", name, length, value.size()));
        }
        field = value;
    };

    Deployment deployment;
    read("QUILLABY_LOCAL_HOST", deployment.localHost);
    read("QUILLABY_SANDBOX_HOST", deployment.sandboxHost);
    read("QUILLABY_PRODUCTION_HOST", deployment.productionHost);
    read("QUILLABY_WEB_HOST", deployment.webHost);
    read("QUILLABY_SIGNING_KEY", deployment.signingKey, 24);
    read("QUILLABY_SIGNING_IV", deployment.signingIv, 16);
    read("QUILLABY_SIGNING_SEPARATOR", deployment.signingSeparator, 1);
    read("QUILLABY_SIGNING_FILLER", deployment.signingFiller, 1);
    read("QUILLABY_DEVELOPER_TOKEN", deployment.developerToken);
    read("QUILLABY_DEBUG_UNLOCK", deployment.debugUnlock, 6);
    read("QUILLABY_ATTRIBUTION_KEY", deployment.attributionKey);
    read("QUILLABY_RSA_PUBLIC_KEY", deployment.rsaPublicKey);
    read("QUILLABY_RSA_PRIVATE_KEY", deployment.rsaPrivateKey);
    for (const std::string& entry : Text::Split(lookup("QUILLABY_DEBUG_DEVICES").value_or(""), ',')) {
        // Blank entries are dropped, so "a, ,b" gives two devices, and an unset list gives none.
        if (std::string device = Text::Trim(entry); !device.empty()) deployment.debugDevices.push_back(device);
    }
    return deployment;
}

const Deployment& Deployment::Instance() {
    auto& deployment = PerRun<std::optional<Deployment>>();
    // Read on first use. If it throws, nothing has been stored, and the next call tries again.
    if (!deployment) deployment = Read([](std::string_view name) { return Host::Current().device.Setting(name); });
    return *deployment;
}

}  // namespace quillaby
