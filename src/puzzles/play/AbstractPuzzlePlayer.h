#pragma once

#include "puzzles/play/PuzzlePlayer.h"

namespace quillaby {

/// What all players share: every kind of puzzle is shown in the same way.
class AbstractPuzzlePlayer : public PuzzlePlayer {
public:
    explicit AbstractPuzzlePlayer(Puzzle& puzzle) : puzzle_(puzzle) {}

    void ShowNext(PuzzleBoard& manager, Puzzle& puzzle) override;
    Puzzle& GetPuzzle() const override { return puzzle_; }
    void TakeBack(PuzzleBoard&) override {}

    /// Shows what the puzzle still pays after the attempts so far.
    void ShowPuzzleWorth(PuzzleBoard& manager) const;

private:
    Puzzle& puzzle_;
};

}  // namespace quillaby
