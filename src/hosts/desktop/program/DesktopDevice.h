#pragma once

#include <filesystem>

#include "hosts/desktop/program/Options.h"
#include "runtime/host/Device.h"

namespace quillaby {

/// The computer as the process sees it: settings come from the environment, and the log goes to standard error.
/// It tells no identifier of its own: the game makes one, and keeps it with the user's saved game.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const Options& options);

    const DeviceInfo& Info() const override { return info_; }
    std::optional<std::string> Setting(std::string_view name) const override;
    std::int64_t UnixMilliseconds() const override;
    void WriteLog(LogLevel level, std::string_view line) override;
    void OpenAddress(std::string_view address) override;

    /// Where the game keeps what belongs to this user. Throws when the user has no home.
    static std::filesystem::path DataFolder();

private:
    DeviceInfo info_;
};

}  // namespace quillaby
