/*
 * Counts how often a key is delivered and, if an action is set, runs it after the count has gone
 * up.
 */
#pragma once

#include "core/EventManager.h"
#include "runtime/base/Event.h"

namespace quillaby {

/// Counts the publications of one key.
struct BusListener : Subscriber, Tracked {
    int heard = 0;
    Action then;

    explicit BusListener(std::string_view key) { EventManager::Instance().Register(key, *this); }

    void Accept(Sender, std::string_view, Arguments) override {
        ++heard;
        if (then) then();
    }
};

}  // namespace quillaby
