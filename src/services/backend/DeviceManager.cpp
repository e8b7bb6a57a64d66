#include "services/backend/DeviceManager.h"

#include "runtime/base/Text.h"
#include "runtime/host/Host.h"

namespace quillaby {

std::string DeviceManager::GetDeviceInfo() const {
    const Host& host = Host::Current();
    std::string identifier = host.device.Info().identifier;
    if (!IsEmpty(identifier) && identifier != "n/a") return identifier;

    identifier = host.preferences.Get(DEVICE_INFO_KEY).value_or("");
    if (!IsEmpty(identifier)) return identifier;

    identifier = host.crypto.NewGuid();
    host.preferences.Set(DEVICE_INFO_KEY, identifier);
    host.preferences.Flush();
    return identifier;
}

bool DeviceManager::IsEmpty(std::string_view text) {
    return Text::Trim(text).empty();
}

}  // namespace quillaby
