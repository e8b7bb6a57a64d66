/*
 * Enabling and removing a component change a flag and leave it to Synchronise to call OnCreate,
 * OnEnable or OnDisable as the state demands.
 */
#include "runtime/scene/Component.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Scheduler.h"
#include "runtime/scene/World.h"

namespace quillaby {
namespace {

Routine WaitThen(float seconds, Action action) {
    co_await Seconds{seconds};
    if (action) action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Synchronise();
}

void Component::Remove() {
    if (std::exchange(removed_, true)) return;
    World::Instance().removed_.emplace_back(*this);
    StopRoutines();
    Synchronise();
}

RoutineHandle Component::Start(Routine routine) {
    if (removed_ || !object_->IsActiveInScene()) return {};
    if (!routineOwner_) routineOwner_ = std::make_unique<Tracked>();
    return Scheduler::Instance().Start(std::move(routine), *routineOwner_);
}

RoutineHandle Component::After(float seconds, Action action) {
    return Start(WaitThen(seconds, std::move(action)));
}

void Component::Synchronise() {
    const auto isPresent = [this] { return !removed_ && object_->IsActiveInScene(); };
    // The flag is set before the call, so OnCreate runs once even if it leads back here. It runs
    // for a disabled component too.
    if (isPresent() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });

    // Asked again, since OnCreate may have removed the component or deactivated its object.
    const bool live = enabled_ && isPresent();
    if (std::exchange(live_, live) == live) return;
    if (live && !std::exchange(listed_, true)) World::Instance().Enlist(*this);
    Guarded([this, live] { live ? OnEnable() : OnDisable(); });
}

}  // namespace quillaby
