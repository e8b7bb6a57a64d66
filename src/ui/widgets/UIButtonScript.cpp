/*
 * Drives a button's look, tooltip and size from the pointer, and its action from a release or a
 * submit key. A release performs OnClick and then raises ButtonClicked, while a key performs
 * OnClick alone.
 */
#include "ui/widgets/UIButtonScript.h"

#include "runtime/input/Input.h"
#include "ui/CursorManager.h"
#include "ui/tooltips/TooltipButton.h"

namespace quillaby {

void UIButtonScript::ShowTooltip() {
    if (tooltip) tooltip->Show(tooltipKey);
}

void UIButtonScript::OnEnter() {
    pointedAt_ = true;
    ShowSelected();
    ShowTooltip();
}

void UIButtonScript::OnHover() {
    CursorManager::Instance().SetSelect();
}

void UIButtonScript::OnExit() {
    pointedAt_ = false;
    ShowNormal();
    HideTooltip();
}

void UIButtonScript::OnRelease() {
    HideTooltip();
    SetShrunk(false);
    OnClick.Perform();
    ButtonClicked.Raise();
}

void UIButtonScript::OnUpdate() {
    if (!IsSubmitButton) return;
    const Vec2 place = Object().Position();
    // An empty lastPlace_ differs from any place, so the first frame after the button is enabled
    // never submits.
    if (std::exchange(lastPlace_, place) != place) return;
    const Input& input = Input::Instance();
    if (input.WentUp(Key::Return) || input.WentDown(Key::KeypadEnter)) OnClick.Perform();
}

// A button that is hidden under the pointer gets neither its release nor its exit.
void UIButtonScript::OnDisable() {
    lastPlace_.reset();
    SetShrunk(false);
    // Only the sprite is reset; ShowNormal would change the cursor too.
    if (std::exchange(pointedAt_, false)) ShowNormalSprite();
}

void UIButtonScript::SetShrunk(bool shrunk) {
    // The scale is multiplied in place, so only a real change may pass: 1/1.05 on the press, 1.05
    // on the release.
    if (std::exchange(shrunk_, shrunk) != shrunk) Object().localScale *= shrunk ? 1 / coef : coef;
}

void UIButtonScript::HideTooltip() {
    if (tooltip) tooltip->Hide();
}

}  // namespace quillaby
