/*
 * Lets callers schedule and clear notifications without knowing the platform. They get an adapter
 * from the factory, call Initialize on it once, and from then on use it through the base class.
 */
#pragma once

#include <memory>
#include <string>

namespace quillaby {

/// Shows local notifications in the way of one platform.
class NotificationAdapter {
public:
    // Adapters are owned through a pointer to this base, so deleting one needs the virtual
    // destructor.
    virtual ~NotificationAdapter() = default;

    virtual void Initialize() = 0;
    // The delay counts from the moment of the call.
    virtual void ScheduleNotification(const std::string& title, const std::string& content, int delayInSeconds) = 0;
    virtual void ClearAll() = 0;
};

class AndroidNotificationAdapter : public NotificationAdapter {
public:
    // Registration and scheduling both use this id, and they must agree for a notification to find
    // its channel.
    static constexpr const char* CHANNEL_ID = "main_channel_id";
    static constexpr const char* CHANNEL_NAME = "Default Notification Channel";

    void Initialize() override;
    void ScheduleNotification(const std::string& title, const std::string& content, int delayInSeconds) override;
    void ClearAll() override;

    // Schedules on the same channel, so it too needs Initialize first.
    void ScheduleTestNotification() { ScheduleNotification("Hello World", "This is a test notification", 60); }
};

/// For the platforms on which the game shows none.
class NoOpNotificationAdapter : public NotificationAdapter {
public:
    void Initialize() override;
    void ScheduleNotification(const std::string& title, const std::string& content, int delayInSeconds) override;
    void ClearAll() override;
};

class NotificationAdapterFactory {
public:
    static std::unique_ptr<NotificationAdapter> GetAdapter();
};

}  // namespace quillaby
