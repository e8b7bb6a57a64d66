#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/Log.h"

namespace quillaby {

enum class Platform { Desktop, Web, Android, IPhone };

/// What stays the same for a whole run.
struct DeviceInfo {
    Platform platform = Platform::Desktop;
    std::string appVersion = QUILLABY_VERSION;
    std::string identifier;      ///< Empty where the platform has none.
    std::string systemLanguage;  ///< A two-letter code in lower case.
    std::string pageAddress;     ///< Empty outside a browser.
    bool developer = false;      ///< Shows the controls and scenes that are not for children.
    LogLevel logLevel = LogLevel::Warning;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;

    /// A deployment setting by its full name, such as "QUILLABY_LOCAL_HOST".
    virtual std::optional<std::string> Setting(std::string_view name) const = 0;

    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual void WriteLog(LogLevel level, std::string_view line) = 0;

    /// Opens an http or https address in the user's browser.
    virtual void OpenAddress(std::string_view address) = 0;
};

}  // namespace quillaby
