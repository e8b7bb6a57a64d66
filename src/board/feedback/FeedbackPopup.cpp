/*
 * Gives a dialog two entrances of equal length: enabling it makes it grow from nothing, while
 * SlideIn brings it in from the left.
 */
#include "board/feedback/FeedbackPopup.h"

#include "runtime/scene/World.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void FeedbackPopup::SlideIn() {
    const Vec2 target{XOffset(ScreenResolutionMonitor::GetAspectRatio()), 0};
    // Full size is set at once, because OnEnable starts the dialog at scale 0.
    Object().Scaled(1).SetPosition(target + OFFSET);
    GeneralMovementScript::Of(Object()).MoveTo(target, ANIMATION_TIME);
}

void FeedbackPopup::OnEnable() {
    Object().Scaled(0).SetPosition(World::Instance().SceneName() == "Scales" ? SCALES_POSITION : Vec2{});
    GeneralMovementScript::Of(Object()).MoveTo(GeneralMovementScript::NOT_SET, ANIMATION_TIME, Vec2{1, 1}, {});
}

// Wider screens put the dialog farther left. At 4:3 it starts at x = -4.5 - 5 = -9.5 and stops at
// -4.5.
float FeedbackPopup::XOffset(AspectRatio aspect) {
    switch (aspect) {
        case AspectRatio::Over25x9: return -12;
        case AspectRatio::_25x9: return -11.7F;
        case AspectRatio::_20x9: return -9;
        case AspectRatio::_3x2: return -5.35F;
        case AspectRatio::_4x3: return -4.5F;
        case AspectRatio::_1x1: return -3;
        default: return DEFAULT_X_POS;
    }
}

}  // namespace quillaby
