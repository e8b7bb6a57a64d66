/*
 * Slides a panel into view, waits and slides it back, each step started by the end of the one
 * before.
 */
#include "board/feedback/PuzzleFeedbackScript.h"

#include <utility>

#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void PuzzleFeedbackScript::Show(bool success) {
    // A return still pending from an earlier showing would pull the panel away too soon.
    DisableMoveBack();
    if (succesText) succesText->SetActive(success);
    if (failureText) failureText->SetActive(!success);
    Slide(initial, target, [this] { DoMoveBack(); });
}

void PuzzleFeedbackScript::DoMoveBack() {
    moveBackRoutine_ = After(showAnimationFor, [this] { Slide(target, initial); });
}

void PuzzleFeedbackScript::Slide(Vec2 from, Vec2 to, Action arrived) {
    Object().SetPosition(from);
    GeneralMovementScript::Of(Object()).MoveTo(to, animationTime, std::move(arrived));
}

}  // namespace quillaby
