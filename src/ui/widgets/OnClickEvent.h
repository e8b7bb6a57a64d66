#pragma once

#include <concepts>
#include <utility>

#include "runtime/base/Event.h"

namespace quillaby {

/// What a template has bound to a control, if anything.
class OnClickEvent {
public:
    OnClickEvent() = default;

    template <std::invocable Handler>
    OnClickEvent(Handler handler) : action_(std::move(handler)) {}

    explicit operator bool() const { return static_cast<bool>(action_); }

    /// The action may bind another one in its own place.
    void Perform() const {
        if (const Action action = action_) action();
    }

private:
    Action action_;
};

}  // namespace quillaby
