/*
 * Keeps in public fields what the game sends to its attribution and notification services, and
 * passes nothing on. The lists grow in the order of the calls, except that CancelAllShown empties
 * the scheduled notifications.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/host/Outreach.h"

namespace quillaby {

class HeadlessAttribution : public AttributionService {
public:
    struct SentEvent {
        std::string name;
        Parameters parameters;
    };

    std::string developerKey;
    std::string appId;
    std::vector<PrivacySwitch> privacySwitches;
    int starts = 0;
    std::vector<SentEvent> events;

    void Initialize(std::string_view key, std::string_view id) override {
        // A second call overwrites the first, so unlike starts these fields do not show how often
        // it was made.
        developerKey = key;
        appId = id;
    }
    void Apply(PrivacySwitch privacySwitch) override { privacySwitches.push_back(privacySwitch); }
    void Start() override { ++starts; }
    void SendEvent(std::string_view name, const Parameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
};

class HeadlessNotifications : public NotificationService {
public:
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void CancelAllShown() override { scheduled.clear(); }
    int Schedule(const Notification& notification) override {
        scheduled.push_back(notification);
        // The number returned is the new length of the list: 1 for the first, and 1 again after
        // CancelAllShown.
        return static_cast<int>(scheduled.size());
    }
};

}  // namespace quillaby
