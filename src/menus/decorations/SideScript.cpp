/*
 * Runs three endless routines side by side, each of which waits a random time, picks a dark light,
 * fades it in, holds it and fades it out. They share taken_, which keeps two routines off the same
 * light.
 */
#include "menus/decorations/SideScript.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/Random.h"
#include "runtime/render/Renderer.h"

namespace quillaby {

void SideScript::OnStart() {
    Object().KeepAcrossScenes();
    for (int routine = 0; routine < MAX_CONCURRENT; ++routine) Start(DoAlternate());
}

Routine SideScript::DoAlternate() {
    // Rounded up so that the fade reaches its end: a step of 0.3 gives 4 steps, and SetAlpha
    // clamps the last, 1.2, to 1. alphaStep must be above 0.
    const int steps = static_cast<int>(std::ceil(1 / alphaStep));
    while (true) {
        const float delay = GetAppearanceDelay();
        co_await Seconds{delay};
        const std::optional<std::size_t> index = GetNext();
        // With every light taken, the round is dropped and a new delay drawn.
        if (!index) continue;

        // No co_await may come between GetNext and Take, or another routine could pick the same
        // light.
        Take(*index).SetActive(true);
        for (int step = 1; step <= steps; ++step) {
            SetAlpha(*index, static_cast<float>(step) * alphaStep);
            co_await Seconds{STEP_TIME};
        }
        co_await Seconds{HOLD_TIME};
        for (int step = 1; step <= steps; ++step) {
            SetAlpha(*index, 1 - static_cast<float>(step) * alphaStep);
            co_await Seconds{STEP_TIME};
        }
        Free(*index);
    }
}

float SideScript::GetAppearanceDelay() {
    return Random::Between(0, LONGEST_DELAY);
}

std::optional<std::size_t> SideScript::GetNext() const {
    std::vector<std::size_t> dark;
    for (std::size_t index = 0; index < lights.size(); ++index) {
        if (!IsBusy(index)) dark.push_back(index);
    }
    if (dark.empty()) return std::nullopt;
    return Random::Pick(dark);
}

SceneObject& SideScript::Take(std::size_t index) {
    taken_.insert(index);
    return *lights[index];
}

void SideScript::Free(std::size_t index) {
    lights[index]->SetActive(false);
    taken_.erase(index);
}

void SideScript::SetAlpha(std::size_t index, float alpha) const {
    lights[index]->Get<Renderer>().color.a = std::clamp(alpha, 0.0F, 1.0F);
}

}  // namespace quillaby
