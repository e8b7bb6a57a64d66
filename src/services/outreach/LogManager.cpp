/*
 * Wraps a message and the device's time in a JSON request and posts it to the backend, while
 * LogMobile puts a check of the device in front of that.
 */
#include "services/outreach/LogManager.h"

#include <algorithm>

#include "core/EDebug.h"
#include "core/settings/Deployment.h"
#include "runtime/host/Host.h"
#include "services/backend/DeviceManager.h"
#include "services/backend/HttpManager.h"

namespace quillaby {

void LogManager::Log(std::string_view message) const {
    // A failure to build or post the request ends in the local log, so logging cannot break its
    // caller.
    try {
        const LogEntry entry{std::string(message), Host::Current().device.UnixMilliseconds()};
        HttpManager::Instance().Post("/api/log", Json::ToText(LogRequest{{entry}}));
    } catch (const std::exception& exception) {
        EDebug::Log(exception.what());
    }
}

void EDebug::LogMobile(std::string_view msg) {
    const auto& debugDevices = Deployment::Instance().debugDevices;
    const std::string device = DeviceManager::Instance().GetDeviceInfo();
    // The whole device string must match an entry, and an empty list sends nothing.
    if (std::find(debugDevices.begin(), debugDevices.end(), device) != debugDevices.end()) {
        LogManager::Instance().Log(msg);
    }
}

}  // namespace quillaby
