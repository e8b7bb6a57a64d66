#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A plain slider: its object is the rail, and a handle follows the pointer along it.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    /// A child, which travels so far in all, centred on the rail.
    Ref<SceneObject> handle;
    float travel = 1;

    /// Raised by the user's changes only.
    Event<float> Changed;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnStart() override { SetValue(value_); }
    void OnPress() override { OnDrag(); }
    void OnDrag() override;

private:
    float value_ = 0;
};

}  // namespace quillaby
