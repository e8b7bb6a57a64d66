#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/base/Log.h"
#include "runtime/base/Ref.h"

namespace quillaby {

/// What to do when something has happened or finished. An empty one stands for "nothing".
using Action = std::function<void()>;

/// A list of handlers, called in the order in which they subscribed.
///
/// Every subscription names an owner and ends with it, so nobody has to unsubscribe before being destroyed. Handlers
/// may subscribe, unsubscribe, raise the event again or delete it during a delivery.
template <class... Arguments>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `handler` is a function or a method of `owner`, and takes either the event's arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{
            Ref<const Tracked>(owner), [&owner, handler = std::move(handler)](const Arguments&... arguments) {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    if constexpr (std::is_invocable_v<Handler, Owner&>) {
                        (owner.*handler)();
                    } else {
                        (owner.*handler)(arguments...);
                    }
                } else if constexpr (std::is_invocable_v<Handler>) {
                    handler();
                } else {
                    handler(arguments...);
                }
                (static_cast<void>(owner), ..., static_cast<void>(arguments));
            }}));
    }

    /// Ends every subscription of `owner`, also for a delivery that is under way.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& subscription : subscriptions_) {
            if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
        }
    }

    bool HasHandlers() const {
        return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                           [](const auto& subscription) { return static_cast<bool>(subscription->owner); });
    }

    void Raise(const Arguments&... arguments) const {
        const auto recipients = subscriptions_;
        for (const auto& subscription : recipients) {
            if (subscription->owner) Guarded([&] { subscription->handler(arguments...); });
        }
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::function<void(const Arguments&...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace quillaby
