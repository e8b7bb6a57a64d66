/*
 * Moves the banner through HIDDEN, SHOWING, SHOWN and HIDING. Instructions and feedback share one
 * container and one hide timer, which starts when the panel has arrived. The resting states are
 * set only in the callbacks of the slides.
 */
#include "board/feedback/PuzzleInstructionScript.h"

#include <utility>

#include "app/Game.h"
#include "app/GameMode.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void PuzzleInstructionScript::ShowInstructions(ChessEngine::Color sideToMove, std::string explanationKey) {
    // Kept in members because SetLines runs after the slide, and Reopen needs them again later.
    color_ = sideToMove;
    key_ = std::move(explanationKey);
    Object().SetActive(true);
    instructions->SetActive(true);
    feedback->Hide();
    ShowContainer([this] { SetLines(); });
}

void PuzzleInstructionScript::ShowFeedback(bool success) {
    instructions->SetActive(false);
    feedback->Show(success);
    ShowContainer();
}

void PuzzleInstructionScript::OnClick() {
    if (state_ == State::SHOWN) {
        Hide();
    } else if (state_ == State::HIDDEN) {
        ShowContainer();
    }
}

void PuzzleInstructionScript::OnEnable() {
    if (Game::Instance().GameMode != GameMode::Solve) Object().SetActive(false);
}

void PuzzleInstructionScript::ShowContainer(Action arrived) {
    // A timer left from the previous showing would hide the panel before its full three seconds.
    StopHide();
    state_ = State::SHOWING;
    container->SetActive(true);
    // The slide starts from the hidden place even if the panel is already in view, so new content
    // visibly comes in again.
    container->SetPosition(OpenStatePosition + offset);
    GeneralMovementScript::Of(*container).MoveTo(OpenStatePosition, ANIMATION_TIME, [this, arrived] {
        state_ = State::SHOWN;
        button->SetActive(false);
        if (arrived) arrived();
        // Comes after the lines are set, so the reading time counts from their appearance.
        ScheduleHide();
    });
}

void PuzzleInstructionScript::SetLines() {
    SideToMove->Object().SetActive(color_ != ChessEngine::Color::None);
    // With `None` this picks White's text, but the line above has hidden it.
    SideToMove->SetCurrntText(color_ == ChessEngine::Color::Black ? BLACK_TO_MOVE : WHITE_TO_MOVE);
    Instructions->Object().SetActive(!key_.empty());
    Instructions->SetCurrntText(key_);
    LinesChanged.Raise(color_);
}

void PuzzleInstructionScript::ScheduleHide() {
    hidingRoutine_ = After(TIME_TO_SHOW_INSTRUCTIONS, [this] { Hide(); });
}

void PuzzleInstructionScript::Hide() {
    StopHide();
    state_ = State::HIDING;
    GeneralMovementScript::Of(*container).MoveTo(OpenStatePosition + offset, ANIMATION_TIME, [this] {
        state_ = State::HIDDEN;
        button->SetActive(true);
    });
}

}  // namespace quillaby
