/*
 * Drops the banner in, holds it and lifts it out again, chaining each step to the arrival of the
 * last.
 */
#include "board/feedback/SuccessFeedbackScript.h"

#include <utility>

#include "runtime/scene/SceneObject.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void SuccessFeedbackScript::Show() {
    Object().SetActive(true);
    // With the defaults it starts at 2 + 4 = 6 and drops to 2; x stays as it was.
    Object().SetPosition({Object().Position().x, targetY + offsetY});
    SlideTo(targetY, [this] { After(SHOWN_FOR, [this] { Hide(); }); });
}

void SuccessFeedbackScript::Hide() {
    SlideTo(targetY + offsetY, [this] { Object().SetActive(false); });
}

void SuccessFeedbackScript::SlideTo(float y, Action arrived) {
    GeneralMovementScript::Of(Object()).MoveTo(Vec2{Object().Position().x, y}, animationTime, std::move(arrived));
}

}  // namespace quillaby
