#pragma once

#include <memory>
#include <string>

#include "runtime/base/PerRun.h"
#include "services/outreach/NotificationAdapter.h"

namespace quillaby {

/// Local notifications, whatever the platform.
class NotificationManager {
public:
    static NotificationManager& Instance() { return PerRun<NotificationManager>(); }

    /// Schedules a test notification every time that it is called.
    void Init() { ScheduleNotification("Hi!", "This is a test notification", TEST_DELAY_SECONDS); }

    void ScheduleNotification(const std::string& title, const std::string& content, int delayInSeconds) {
        if (!adapter_) {
            adapter_ = NotificationAdapterFactory::GetAdapter();
            adapter_->Initialize();
        }
        adapter_->ScheduleNotification(title, content, delayInSeconds);
    }

private:
    static constexpr int TEST_DELAY_SECONDS = 15;

    std::unique_ptr<NotificationAdapter> adapter_;
};

}  // namespace quillaby
