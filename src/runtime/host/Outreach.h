#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillaby {

enum class PrivacySwitch {
    AnonymousUser,
    NoAndroidId,
    NoImei,
    NoAdvertisingIdentifiers,
    NoAdSupportIdentifier,
    NoIAdAttribution
};

/// Where attribution events would go. No host has such a service: they only note the call.
class AttributionService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionService() = default;

    virtual void Initialize(std::string_view developerKey, std::string_view appId) = 0;
    virtual void Apply(PrivacySwitch privacySwitch) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const Parameters& parameters) = 0;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;  ///< In Unix milliseconds.
};

/// Local notifications as Android has them. No host has such a service: they only note the call.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Returns the notification's id.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void CancelAllShown() = 0;
};

}  // namespace quillaby
