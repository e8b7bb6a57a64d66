#pragma once

#include <string>
#include <string_view>

#include "runtime/base/PerRun.h"
#include "runtime/host/Outreach.h"

namespace quillaby {

/// Reports a few named events to the host's attribution service, with everything that could identify a child
/// switched off. A failure of the service never reaches the sender of an event.
class AttributionManager {
public:
    static AttributionManager& Instance() { return PerRun<AttributionManager>(); }

    /// Starts the service, once. The web build has none.
    void Init();
    static std::string GetAppId();

    void Log(std::string_view key, std::string_view message) const;
    void Register() const;
    void LogLogin() const;
    void ParentControlStart() const;
    void ParentControlEnd(bool success) const;

    /// What a service may report back. Each becomes an event under the operation's name.
    void ConversionDataReceived(std::string_view text) const { Log("ConversionDataReceived", text); }
    void ConversionDataFailed(std::string_view text) const { Log("ConversionDataFailed", text); }
    void OpeningAttributed(std::string_view text) const { Log("OpeningAttributed", text); }
    void OpeningAttributionFailed(std::string_view text) const { Log("OpeningAttributionFailed", text); }

private:
    static constexpr const char* DESCRIPTION = "description";
    static constexpr const char* REGISTRATION_METHOD = "registration_method";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* EVENT_START = "event_start";
    static constexpr const char* EVENT_END = "event_end";
    static constexpr const char* FIRST_CUSTOM = "custom_1";

    static void Send(std::string_view name, const AttributionService::Parameters& parameters,
                     const std::string& complaint = "Exception in Logging: ");

    bool initialized_ = false;
};

}  // namespace quillaby
