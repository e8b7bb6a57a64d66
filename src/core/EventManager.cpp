/*
 * Keeps a list of registrations for each key and delivers events to them synchronously, in the
 * order of registration. Lookups go through GetHandler, which first drops the entries of
 * subscribers that are gone.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <typeinfo>

#include "runtime/base/Log.h"

namespace quillaby {

void EventManager::Add(std::string_view key, const Registration& registration) {
    Log::Debug("Registering: {} {}", key, typeid(*registration.subscriber).name());
    if (!IsRegistered(key, registration.subscriber)) GetHandler(key).push_back(registration);
}

void EventManager::Unregister(std::string_view key, const Subscriber& subscriber) {
    Log::Debug("Unregistering: {} {}", key, typeid(subscriber).name());
    std::erase_if(GetHandler(key), [&](const Registration& entry) { return entry.subscriber == &subscriber; });
}

void EventManager::Publish(std::string_view key, Subscriber::Sender sender, Subscriber::Arguments args) {
    // A copy, because Accept may register or unregister and so change the list during the loop.
    // Each entry is therefore checked again before its turn, `alive` first, as the address of a
    // destroyed subscriber may have been reused.
    const auto recipients = GetHandler(key);
    Log::Debug("Publishing event: {} to {} subscribers", key, recipients.size());
    for (const Registration& recipient : recipients) {
        if (!recipient.alive || !IsRegistered(key, recipient.subscriber)) continue;
        Guarded([&] { recipient.subscriber->Accept(sender, key, args); });
    }
}

void EventManager::PublishOnce(std::string_view key, Subscriber::Sender sender, Subscriber::Arguments args) {
    // The key is noted before delivery, so a recipient that calls this again with the same key
    // does not start a second round.
    if (published_.emplace(key).second) Publish(key, sender, args);
}

bool EventManager::IsRegistered(std::string_view key, const Subscriber* subscriber) {
    const auto& entries = GetHandler(key);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Registration& entry) { return entry.subscriber == subscriber; });
}

std::vector<EventManager::Registration>& EventManager::GetHandler(std::string_view key) {
    auto& entries = handlersMap_[std::string(key)];
    std::erase_if(entries, [](const Registration& entry) { return !entry.alive; });
    return entries;
}

}  // namespace quillaby
