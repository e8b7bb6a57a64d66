/*
 * Carries out notification requests through the host on Android, and only logs them elsewhere. The
 * factory picks the adapter by platform, and the caller then owns it and must initialize it before
 * scheduling.
 */
#include "services/outreach/NotificationAdapter.h"

#include "core/EDebug.h"
#include "core/PlatformUtils.h"
#include "runtime/host/Host.h"

namespace quillaby {

void AndroidNotificationAdapter::Initialize() {
    constexpr int DEFAULT_IMPORTANCE = 3;
    EDebug::Log("Initializing Android Notification Channel");
    // Schedule refers to the channel by its id, and Android 8 and later show no notification whose
    // channel is not registered, so this has to come first.
    Host::Current().notifications.RegisterChannel(
        {CHANNEL_ID, CHANNEL_NAME, "Generic notifications", DEFAULT_IMPORTANCE});
}

void AndroidNotificationAdapter::ScheduleNotification(const std::string& title, const std::string& content,
                                                      int delayInSeconds) {
    const Host& host = Host::Current();
    // The delay is widened to 64 bits before it is multiplied: 15 seconds become 15000
    // milliseconds, but in a 32-bit int any delay above 2147483 seconds, about 25 days, would
    // overflow.
    const std::int64_t fireTime = host.device.UnixMilliseconds() + std::int64_t{delayInSeconds} * 1000;
    const int id = host.notifications.Schedule({CHANNEL_ID, title, content, fireTime});
    EDebug::Log(fmt::format("Sent notification with id: {}", id));
}

void AndroidNotificationAdapter::ClearAll() {
    try {
        // An exception from the host stops here and is logged, whereas one from
        // ScheduleNotification reaches the caller.
        Host::Current().notifications.CancelAllShown();
    } catch (const std::exception& exception) {
        EDebug::Log(exception.what());
    }
}

void NoOpNotificationAdapter::Initialize() {
    EDebug::Log("Initializing NoOp Notification Adapter");
}

void NoOpNotificationAdapter::ScheduleNotification(const std::string& title, const std::string& content,
                                                   int delayInSeconds) {
    EDebug::Log(fmt::format("Fake scheduling notification for title: {}, content: {}, delay (sec): {}", title, content,
                            delayInSeconds));
}

void NoOpNotificationAdapter::ClearAll() {
    EDebug::Log("Mock. Clear all notifications");
}

std::unique_ptr<NotificationAdapter> NotificationAdapterFactory::GetAdapter() {
    if (PlatformUtils::IsAndroid()) {
        EDebug::Log("Creating android notification");
        return std::make_unique<AndroidNotificationAdapter>();
    }
    EDebug::Log("Creating NoOp notification");
    return std::make_unique<NoOpNotificationAdapter>();
}

}  // namespace quillaby
