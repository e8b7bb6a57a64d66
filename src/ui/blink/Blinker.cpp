/*
 * Runs one blinking routine at a time, which applies the action to the target beat by beat.
 * DoBlink replaces the running routine, and Disable also sets a flag that the routine checks
 * before it touches the target.
 */
#include "ui/blink/Blinker.h"

namespace quillaby {

void Blinker::DoBlink() {
    // The action is made once and kept, so a later change of blinkType has no effect.
    if (!action_) action_ = BlinkActionFactory::GetAction(blinkType);
    blinking_.Stop();
    blinking_ = Start(Blink());
}

void Blinker::Stop() {
    if (action_) action_->Set(GetTarget(), false);
    blinking_.Stop();
}

void Blinker::SetCustomAction(Action onAction, Action offAction) {
    action_ = std::make_unique<CustomBlinkAction>(std::move(onAction), std::move(offAction));
}

SceneObject* Blinker::GetTarget() {
    if (targetUpdater) targetUpdater(*this);
    return target.Get();
}

void Blinker::Disable() {
    suspended_ = true;
    Stop();
}

void Blinker::Enable() {
    suspended_ = false;
    DoBlink();
}

void Blinker::OnStart() {
    if (autoStart) DoBlink();
}

Routine Blinker::Blink() {
    // Iterations of 2 gives cycles 0, 1 and 2, so three blinks; an empty rhythm ends at once.
    for (int cycle = 0; !rythm.empty() && (Iterations < 0 || cycle <= Iterations); ++cycle) {
        // Held as a Ref because the object may be destroyed during the waits.
        const Ref<SceneObject> blinked = GetTarget();
        const Beat beat = rythm[static_cast<std::size_t>(cycle) % rythm.size()];
        if (!suspended_) action_->Set(blinked.Get(), true);
        co_await Seconds{beat.on};
        if (!suspended_) action_->Set(blinked.Get(), false);
        co_await Seconds{beat.off};
    }
}

}  // namespace quillaby
