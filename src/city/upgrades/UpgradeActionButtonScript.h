#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class UpgradeBuildingScript;

/// The buy button, over which three lights chase each other upward while it is shown.
class UpgradeActionButtonScript : public Component {
public:
    Ref<SceneObject> active1;
    Ref<SceneObject> active2;
    Ref<SceneObject> active3;
    Ref<UpgradeBuildingScript> buildingScript;

    void StartAnimation();
    void StopAnimation();

    void OnEnable() override { StartAnimation(); }
    void OnRelease() override;

private:
    static constexpr int STEPS = 5;
    static constexpr float BETWEEN_ACTIONS = 0.1F;
    static constexpr float BETWEEN_LOOPS = 1;

    Routine Chase();
    /// Each light is on for two steps, beginning one step after the light below it.
    void ShowStep(int step);

    RoutineHandle chase_;
};

}  // namespace quillaby
