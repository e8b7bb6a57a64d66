/*
 * Keeps progress as a share from 0 to 1 and glides the fill's horizontal scale towards it.
 */
#include "city/upgrades/UpgradeBuildingProgress.h"

#include <algorithm>

#include "runtime/render/Renderer.h"

namespace quillaby {

void UpgradeBuildingProgress::SetProgress(float value) {
    // With a maximum of 4, a value of 1 gives 0.25 and 5 gives 1.
    progress_ = value >= MaxProgress ? 1 : std::max(0.0F, value / MaxProgress);
    Object().SetActive(true);
    if (IsLive()) GlideFill();
}

float UpgradeBuildingProgress::GetWidth() const {
    return Object().IsActive() ? progressBar->Get<Renderer>().Bounds().Width() : 0;
}

void UpgradeBuildingProgress::OnStart() {
    progressFill->Get<Renderer>().color = color;
}

void UpgradeBuildingProgress::OnEnable() {
    Start(Glide(progressBar, barScale, {}));
    GlideFill();
}

void UpgradeBuildingProgress::GlideFill() {
    // Two glides at once would both write the fill's scale.
    filling_.Stop();
    filling_ = Start(Glide(progressFill, progress_,
                           [this] { progressFill->localPosition.x = progress_ <= 0.5F ? FILL_X : fullScaleAdjust; }));
}

Routine UpgradeBuildingProgress::Glide(Ref<SceneObject> part, float target, Action arrived) {
    float scale = part->localScale.x;
    // The step grows with the distance, so long and short glides take about the same time.
    const float step = (target - scale) * STEP_TIME / SCALE_TIME;
    while (std::abs(target - scale) > NEAR_ENOUGH) {
        scale += step;
        part->localScale.x = scale;
        co_await Seconds{STEP_TIME};
    }
    // The loop stops within `NEAR_ENOUGH`, so the exact target is set here.
    part->localScale.x = target;
    if (arrived) arrived();
}

}  // namespace quillaby
