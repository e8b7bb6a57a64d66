#pragma once

#include "ui/widgets/AbstractSelect.h"

namespace quillaby {

/// The handle of a slider. Its place runs from 0 at the rail's left end to 1 at its right.
class HandleScript : public AbstractSelect {
public:
    /// A sibling with a sprite.
    Ref<SceneObject> rail;
    float InitialValue = 0.5F;

    /// Raised while it is dragged.
    Event<float> ValueChanged;

    /// A place beyond the rail stands for its middle.
    void SetValue(float value);

    void OnStart() override { SetValue(InitialValue); }
    void OnEnter() override;
    void OnExit() override;
    void OnDrag() override;
    void OnRelease() override;

private:
    /// In the parent's space.
    Rect RailBounds() const;

    bool isDragging_ = false;
};

}  // namespace quillaby
