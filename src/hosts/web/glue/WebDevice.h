#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Device.h"

namespace quillaby {

/// The browser: settings come from the page's configuration, and the log goes to the console.
class WebDevice : public Device {
public:
    explicit WebDevice(const Script& page);

    const DeviceInfo& Info() const override { return info_; }
    std::optional<std::string> Setting(std::string_view name) const override;
    std::int64_t UnixMilliseconds() const override;
    void WriteLog(LogLevel level, std::string_view line) override;
    void OpenAddress(std::string_view address) override;

private:
    Script configuration_;
    Script network_;
    DeviceInfo info_;
};

}  // namespace quillaby
