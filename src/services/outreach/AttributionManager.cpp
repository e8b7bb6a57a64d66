#include "services/outreach/AttributionManager.h"

#include "core/EDebug.h"
#include "core/PlatformUtils.h"
#include "core/settings/Deployment.h"
#include "runtime/host/Host.h"

namespace quillaby {

void AttributionManager::Init() {
    if (PlatformUtils::IsWebGL() || initialized_) return;
    initialized_ = true;
    AttributionService& service = Host::Current().attribution;
    service.Initialize(Deployment::Instance().attributionKey, GetAppId());
    for (const PrivacySwitch privacySwitch : {PrivacySwitch::AnonymousUser, PrivacySwitch::NoAndroidId,
                                              PrivacySwitch::NoImei, PrivacySwitch::NoAdvertisingIdentifiers,
                                              PrivacySwitch::NoAdSupportIdentifier, PrivacySwitch::NoIAdAttribution}) {
        service.Apply(privacySwitch);
    }
    service.Start();
}

std::string AttributionManager::GetAppId() {
    if (PlatformUtils::IsAndroid()) return "com.quillaby";
    return PlatformUtils::IsIOS() ? "id9070605040" : "";
}

void AttributionManager::Log(std::string_view key, std::string_view message) const {
    if (PlatformUtils::IsWebGL()) return;
    Send(key, {{DESCRIPTION, std::string(message)}}, "Failed to log event: ");
}

void AttributionManager::Register() const {
    Send(REGISTRATION_METHOD, {{REGISTRATION_METHOD, "Registered"}});
}

void AttributionManager::LogLogin() const {
    Send(LOGIN, {{LOGIN, "Logged in"}});
}

void AttributionManager::ParentControlStart() const {
    Send("ParentControlStart", {{EVENT_START, "Start Parent Control"}});
}

void AttributionManager::ParentControlEnd(bool success) const {
    Send(success ? "ParentalControlSucceess" : "ParentalControlFailure",
         {{EVENT_END, "End Parent Control"}, {FIRST_CUSTOM, success ? "True" : "False"}});
}

void AttributionManager::Send(std::string_view name, const AttributionService::Parameters& parameters,
                              const std::string& complaint) {
    try {
        Host::Current().attribution.SendEvent(name, parameters);
    } catch (const std::exception& exception) {
        EDebug::Log(complaint + exception.what());
    }
}

}  // namespace quillaby
