#include "services/outreach/LogManager.h"

#include "core/EDebug.h"
#include "runtime/host/Host.h"
#include "services/backend/HttpManager.h"

namespace quillaby {

void LogManager::Log(std::string_view message) const {
    try {
        const LogEntry entry{std::string(message), Host::Current().device.UnixMilliseconds()};
        HttpManager::Instance().Post("/api/log", Json::ToText(LogRequest{{entry}}));
    } catch (const std::exception& exception) {
        EDebug::Log(exception.what());
    }
}

}  // namespace quillaby
