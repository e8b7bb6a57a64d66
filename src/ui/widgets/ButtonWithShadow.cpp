/*
 * Turns pointer events into changes of scale and shadow, and performs the action on release. While
 * the button is pressed, entering and leaving change only the cursor, so the pressed size holds
 * until the release.
 */
#include "ui/widgets/ButtonWithShadow.h"

#include "ui/CursorManager.h"

namespace quillaby {

void ButtonWithShadow::OnEnter() {
    CursorManager::Instance().SetSelect();
    if (isClicked_) return;
    BeforeScaleOn.Raise();
    SetScale(onMouseOverScale);
    AfterScaleOn.Raise();
}

void ButtonWithShadow::OnExit() {
    CursorManager::Instance().SetDefault();
    if (!isClicked_) RestoreOriginalScale();
}

void ButtonWithShadow::OnPress() {
    SetClicked(true);
    SetScale(onPressScale);
}

void ButtonWithShadow::OnRelease() {
    SetClicked(false);
    RestoreOriginalScale();
    PerformAction();
}

// A button that is hidden under the pointer gets neither its release nor its exit.
void ButtonWithShadow::OnDisable() {
    SetClicked(false);
    if (origScale_) SetScale(1);
}

void ButtonWithShadow::SetScale(float factor) {
    // The size is kept at the first scaling, and each factor applies to it: 1.1 and then 0.9 gives
    // 0.9 of the original, not 0.99.
    if (!origScale_) origScale_ = Object().localScale;
    Object().localScale = *origScale_ * factor;
}

void ButtonWithShadow::RestoreOriginalScale() {
    BeforeScaleOff.Raise();
    SetScale(1);
    AfterScaleOff.Raise();
}

void ButtonWithShadow::SetClicked(bool clicked) {
    // A repeated state returns here, so the offset is never added or removed twice.
    if (std::exchange(isClicked_, clicked) == clicked || !shadow) return;
    shadow->localPosition += clicked ? shadowOffsetOnMouseDown : -shadowOffsetOnMouseDown;
}

}  // namespace quillaby
