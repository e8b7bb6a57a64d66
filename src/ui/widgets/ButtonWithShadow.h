#pragma once

#include <optional>

#include "runtime/scene/SceneObject.h"
#include "ui/widgets/OnClickEvent.h"

namespace quillaby {

/// A button that grows under the pointer, and sinks onto its shadow while pressed.
class ButtonWithShadow : public Component {
public:
    OnClickEvent onClick;
    Ref<SceneObject> shadow;

    float onMouseOverScale = 1.1F;
    float onPressScale = 0.9F;
    Vec2 shadowOffsetOnMouseDown{0.02F, 0.02F};

    Event<> BeforeScaleOn;
    Event<> AfterScaleOn;
    Event<> BeforeScaleOff;
    Event<> AfterScaleOff;

    /// Called once for each release, when the button has its own size again.
    virtual void PerformAction() { onClick.Perform(); }

    void OnEnter() override;
    void OnExit() override;
    void OnPress() override;
    void OnRelease() override;
    void OnDisable() override;

private:
    void SetScale(float factor);
    void RestoreOriginalScale();
    void SetClicked(bool clicked);

    std::optional<Vec2> origScale_;
    bool isClicked_ = false;
};

}  // namespace quillaby
