#pragma once

#include <string_view>

#include "core/Subscriber.h"
#include "puzzles/solution/HintType.h"
#include "runtime/scene/Component.h"

namespace quillaby {

class BoardManager;
class Move;
class Puzzle;
class PuzzlePlayer;

/// Points at the piece to move, and shows the whole move to a child who keeps asking or failing. When nothing happens
/// for a while it blinks, and then hints unasked. Its object also has a `UIButtonScript` and a `Blinker`.
class HintButtonScript : public Component, public Subscriber {
public:
    Ref<BoardManager> boardManager;
    /// The seconds from a new position to the blinking, and from there to the hint.
    float BlinkOnIdleDelay = 5;
    float HintOnIdleDelay = 10;
    /// Since the position was set.
    int HintPresses = 0;

    /// A hint that is asked for while the board is busy comes when it is the child's turn again.
    void ShowHint(bool incrementCount = true);
    HintType GetHintType(const Puzzle* puzzle) const;
    static const Move* GetNextPlayerMove(const PuzzlePlayer& player);

    void StartDelayedHint();
    void StopBlinking();
    void BlinkOn();
    void BlinkOff();

    void OnCreate() override;
    void OnStart() override { StartDelayedHint(); }
    void OnRelease() override { ShowHint(); }
    void Accept(Sender sender, std::string_view key, Arguments args) override;

private:
    static constexpr int SHOW_SOLUTION_THRESHOLD = 3;

    Routine ShowWhenAtRest(HintType type);
    Routine ShowHintOnIdle();

    RoutineHandle askedHint_;
    RoutineHandle showHintOnIdleRoutine_;
    bool isSolved_ = false;
};

}  // namespace quillaby
