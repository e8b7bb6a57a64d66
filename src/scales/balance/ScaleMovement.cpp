/*
 * Glides a pan towards target_ frame by frame, then hands over to a routine that swings it and
 * raises MoveEnded. An empty target_ means that no glide is under way.
 */
#include "scales/balance/ScaleMovement.h"

#include <algorithm>

#include "runtime/scene/Clock.h"

namespace quillaby {

void ScaleMovement::MoveTo(float weight) {
    // The heavier pan sinks: a weight of 3 aims 0.2745 below the balance height, and 10 or more
    // aims 0.915 below it.
    target_ = balanceY_ - Step * std::clamp(weight, -maxSteps, maxSteps);
    direction_ = Y() < *target_ ? 1 : -1;
}

void ScaleMovement::Reset() {
    if (target_ || Y() != balanceY_) MoveTo(0);
}

void ScaleMovement::OnUpdate() {
    if (!target_) return;

    const float moved = Y() + velocityPS * Clock::STEP * direction_;
    // Clamping to the target prevents overshoot and makes the exact comparison below come true.
    const float y = direction_ > 0 ? std::min(moved, *target_) : std::max(moved, *target_);
    SetY(y);
    if (y != *target_) return;

    target_.reset();
    Bounce(direction_, y);
}

Routine ScaleMovement::DoBounce(float direction, float finalY) {
    for (int swing = SWINGS; swing >= 0; --swing) {
        const bool swingsBack = (SWINGS - swing) % 2 == 1;
        // The offsets add up, +0.004, then -0.007, then +0.003 for an upward move, so the resting
        // height has to be set afterwards.
        SetY(Y() + bounceStep * direction * static_cast<float>(swing) * (swingsBack ? -1 : 0.5F));
        co_await Seconds{SWING_TIME};
    }
    SetY(finalY);
    MoveEnded.Raise();
}

}  // namespace quillaby
