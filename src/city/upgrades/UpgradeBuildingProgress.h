#pragma once

#include "runtime/base/Color.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A bar that glides to its share.
class UpgradeBuildingProgress : public Component {
public:
    Ref<SceneObject> progressBar;
    /// A child of `progressBar` that grows from its left end.
    Ref<SceneObject> progressFill;
    Color color;
    /// The value of a full bar.
    float MaxProgress = 1;
    float barScale = 1;
    /// The fill's x when the bar is more than half full.
    float fullScaleAdjust = FILL_X;

    void SetProgress(float value);
    /// From 0 to 1.
    float Progress() const { return progress_; }
    void Hide() { Object().SetActive(false); }
    /// 0 while it is hidden.
    float GetWidth() const;

    void OnStart() override;
    void OnEnable() override;

private:
    static constexpr float FILL_X = 0.04F;
    static constexpr float SCALE_TIME = 0.2F;
    static constexpr float STEP_TIME = 0.02F;
    static constexpr float NEAR_ENOUGH = 0.02F;

    static Routine Glide(Ref<SceneObject> part, float target, Action arrived);
    void GlideFill();

    float progress_ = 0;
    RoutineHandle filling_;
};

}  // namespace quillaby
