#pragma once

#include "runtime/base/Log.h"
#include "runtime/host/Outreach.h"

namespace quillaby {

/// Notes each call in the debug log, without keys or parameters. Nothing leaves the device.
class LoggingAttribution : public AttributionService {
public:
    void Initialize(std::string_view /*developerKey*/, std::string_view appId) override {
        Log::Debug("Attribution: initialised for '{}'", appId);
    }
    void Apply(PrivacySwitch privacySwitch) override {
        Log::Debug("Attribution: privacy switch {}", static_cast<int>(privacySwitch));
    }
    void Start() override { Log::Debug("Attribution: started"); }
    void SendEvent(std::string_view name, const Parameters& /*parameters*/) override {
        Log::Debug("Attribution: event '{}'", name);
    }
};

/// Notes each call in the debug log, and shows nothing.
class LoggingNotifications : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        Log::Debug("Notifications: channel '{}'", channel.id);
    }
    int Schedule(const Notification& notification) override {
        Log::Debug("Notifications: '{}' at {}", notification.title, notification.fireTime);
        return ++lastId_;
    }
    void CancelAllShown() override { Log::Debug("Notifications: cancelled"); }

private:
    int lastId_ = 0;
};

}  // namespace quillaby
