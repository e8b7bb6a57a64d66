/*
 * Moves the knight in an endless chain: the end of each tween calls `Hop` again.
 */
#include "ui/popups/SpinnerScript.h"

#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void SpinnerScript::Hop() {
    if (points.empty()) return;
    knight->SetPosition(CurrentPoint());
    // Three points give 0, 1, 2, 0. Below, `CurrentPoint` is already the destination.
    current_ = (current_ + 1) % points.size();
    color_ = color_ == Color::White() ? Color::Black() : Color::White();
    GeneralMovementScript::Of(*knight).MoveTo(
        animationTime, [this] { Hop(); }, PositionTransform(*knight, animationTime, CurrentPoint()),
        ColorTransformer(*knight, animationTime, color_));
}

}  // namespace quillaby
