#pragma once

#include <string>
#include <string_view>

#include "runtime/base/PerRun.h"

namespace quillaby {

/// Names this device to the backend.
class DeviceManager {
public:
    static constexpr const char* DEVICE_INFO_KEY = "DEVICE_INFO";

    static DeviceManager& Instance() { return PerRun<DeviceManager>(); }

    /// The platform's identifier or, where it has none, one that is made once and stored.
    std::string GetDeviceInfo() const;

    static bool IsEmpty(std::string_view text);
};

}  // namespace quillaby
