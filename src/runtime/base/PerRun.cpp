/*
 * Tracks the current run and stores each run's objects in slots numbered by type.
 */
#include "runtime/base/PerRun.h"

#include <stdexcept>

namespace quillaby {
namespace {

RunState* currentRunState = nullptr;

}  // namespace

RunState::RunState() {
    MakeCurrent();
}

RunState::~RunState() {
    // Cleared first, so the destructors below see no current run; objects then go newest first,
    // ahead of those they may have used.
    if (currentRunState == this) currentRunState = nullptr;
    while (!objects_.empty()) objects_.pop_back();
}

bool RunState::Exists() {
    return currentRunState != nullptr;
}

RunState& RunState::Current() {
    if (!currentRunState) throw std::logic_error("The game is not running");
    return *currentRunState;
}

void RunState::MakeCurrent() {
    currentRunState = this;
}

std::size_t RunState::NewSlot() {
    // Shared by all runs, so a type has the same slot in each.
    static std::size_t count = 0;
    return count++;
}

void* RunState::Adopt(std::size_t slot, std::shared_ptr<void> object) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = object.get();
    objects_.push_back(std::move(object));
    return slots_[slot];
}

}  // namespace quillaby
