/*
 * Moves the camera to a random spot in each frame, counting the shakes that are running.
 */
#include "city/effects/CameraShake.h"

#include "runtime/base/Random.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Clock.h"

namespace quillaby {

Routine CameraShake::Shake(float duration, float magnitude) {
    Vec2& position = Camera::Instance().position;
    // Only the first shake stores the resting place; a later one would store a jolted position.
    // When two overlap, the first to end lowers the count from 2 to 1 and restores nothing.
    if (shakes_++ == 0) rest_ = position;
    ShowDamage(true);
    for (auto frames = Clock::FramesFor(duration); frames > 0; --frames) {
        position = Vec2{Random::Between(-1, 1), Random::Between(-1, 1)} * magnitude;
        co_await NextFrame{};
    }
    if (--shakes_ > 0) co_return;
    ShowDamage(false);
    position = rest_;
}

void CameraShake::ShowDamage(bool visible) {
    for (const auto& dust : dustExplosions) dust->SetActive(visible);
    for (const auto& fire : wildFires) fire->SetActive(visible);
}

}  // namespace quillaby
