#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/blink/BlinkActions.h"

namespace quillaby {

/// Switches a target on and off in a rhythm, to draw a child's eye to it.
class Blinker : public Component {
public:
    /// In seconds.
    struct Beat {
        float on = 0;
        float off = 0;
    };

    ObjectHintType blinkType = ObjectHintType::OnOff;
    Ref<SceneObject> target;

    /// Gets a chance to refresh the target before every cycle.
    std::function<void(Blinker&)> targetUpdater;

    std::vector<Beat> rythm{{0.5F, 0.5F}};

    /// How many cycles follow the first; negative for no end.
    int Iterations = -1;
    bool autoStart = false;

    /// Blinks from the first cycle on, in place of any blinking that is under way.
    void DoBlink();

    /// Leaves the target off.
    void Stop();

    /// Takes the place of `blinkType`.
    void SetCustomAction(Action onAction, Action offAction);
    SceneObject* GetTarget();

    /// Suspends the blinking, even through a `DoBlink`, until `Enable` starts it over.
    void Disable();
    void Enable();

    void OnStart() override;

private:
    Routine Blink();

    std::unique_ptr<IBlinkAction> action_;
    RoutineHandle blinking_;
    bool suspended_ = false;
};

}  // namespace quillaby
