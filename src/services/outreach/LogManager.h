#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/Json.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

struct LogEntry {
    std::string message;
    std::int64_t timestamp = 0;  ///< In Unix milliseconds.

    void Fields(JsonFields& field) {
        field("message", message);
        field("timestamp", timestamp);
    }
};

struct LogRequest {
    std::vector<LogEntry> entries;

    void Fields(JsonFields& field) { field("entries", entries); }
};

/// The backend's log, for devices whose console nobody can see.
class LogManager {
public:
    static LogManager& Instance() { return PerRun<LogManager>(); }

    /// Sends one request for the message. Never fails, and nothing waits for it.
    void Log(std::string_view message) const;
};

namespace EDebug {

/// Sends a message to the backend's log, on the deployment's debug devices and on no others.
void LogMobile(std::string_view msg);

}  // namespace EDebug
}  // namespace quillaby
