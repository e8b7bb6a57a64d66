/*
 * Shows a button's hint after a wait of half a second, which another Show or a Hide cancels.
 */
#include "ui/tooltips/TooltipButton.h"

namespace quillaby {

void TooltipButton::Show(std::string tooltipKey) {
    isOpening_.Stop();
    if (tooltipKey.empty()) return;
    isOpening_ = After(DELAY, [this, key = std::move(tooltipKey)] {
        // The side is chosen when the wait ends: a parent at x = -2 gets RIGHT_SIDE.
        Object().At(Object().Parent()->Position().x < 0 ? RIGHT_SIDE : LEFT_SIDE);
        text->SetCurrntText(key);
        background->SetActive(true);
    });
}

void TooltipButton::Hide() {
    isOpening_.Stop();
    background->SetActive(false);
}

}  // namespace quillaby
