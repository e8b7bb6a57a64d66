#pragma once

#include <string>

#include "board/feedback/Feeback.h"
#include "chess/Color.h"
#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/widgets/OnClick.h"

namespace quillaby {

/// The banner that slides down to tell whose turn it is and what the puzzle asks, and then gets out of the way.
///
/// It exists only while puzzles are being solved.
class PuzzleInstructionScript : public Component {
public:
    static constexpr const char* WHITE_TO_MOVE = "WHITE_TO_PLAY";
    static constexpr const char* BLACK_TO_MOVE = "BLACK_TO_PLAY";

    Ref<LocalizedRichText> SideToMove;
    Ref<LocalizedRichText> Instructions;
    /// The panel that slides, and the button that brings it back.
    Ref<SceneObject> container;
    Ref<SceneObject> button;
    /// The panel shows one of these two.
    Ref<SceneObject> instructions;
    Ref<Feeback> feedback;
    /// The panel's place in the world, and the way from there to where it hides.
    Vec2 OpenStatePosition{0, 4.4F};
    Vec2 offset{0, 0.9F};
    /// The two lines have been set, for this side.
    Event<ChessEngine::Color> LinesChanged;

    /// The lines change once the panel has arrived. `None` leaves out the first, and an empty key the second.
    void ShowInstructions(ChessEngine::Color sideToMove, std::string explanationKey);
    void ShowFeedback(bool success);
    void Reopen() { ShowInstructions(color_, key_); }

    /// Hides the panel or brings it back as it was, unless it is on its way.
    void OnClick();
    void StopHide() { hidingRoutine_.Stop(); }

    void OnEnable() override;

private:
    static constexpr float TIME_TO_SHOW_INSTRUCTIONS = 3;
    static constexpr float ANIMATION_TIME = 0.5F;

    enum class State { HIDDEN, HIDING, SHOWING, SHOWN };

    void ShowContainer(Action arrived = {});
    void SetLines();
    void ScheduleHide();
    void Hide();

    ChessEngine::Color color_ = ChessEngine::Color::White;
    std::string key_;
    RoutineHandle hidingRoutine_;
    State state_ = State::HIDDEN;
};

}  // namespace quillaby
