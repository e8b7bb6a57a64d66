#pragma once

#include <string_view>

#include "puzzles/play/MoveResult.h"
#include "puzzles/play/PuzzleBoard.h"
#include "runtime/base/Ref.h"

namespace ChessEngine {
class Board;
}

namespace quillaby {

class Move;
class Puzzle;

/// Judges one showing of a puzzle. The puzzle owns it and drops it on `Puzzle::Reset`, so hold it by `Ref`.
class PuzzlePlayer : public Tracked {
public:
    /// Sets the puzzle up with its arrows, its hint and its reward.
    virtual void ShowNext(PuzzleBoard& manager, Puzzle& puzzle) = 0;

    /// Plays the opponent's answer to the move just judged. With `saveState`, a later take-back returns to the position
    /// after it. When there is no answer, or it is a pass, `callback` is not called.
    virtual void Reply(PuzzleBoard& manager, ChessEngine::Board& board, bool saveState, Action callback) = 0;

    /// Judges a move that the board has already played, and counts it in the puzzle's status.
    virtual MoveResult CheckMove(PuzzleBoard& manager, const ChessEngine::Board& board, std::string_view move) = 0;

    /// The node that play has reached, or the solution's first move before that. Null without a move tree.
    virtual const Move* GetCurrentMove() const = 0;

    virtual Puzzle& GetPuzzle() const = 0;

    /// Returns to the last good position after a wrong move.
    virtual void TakeBack(PuzzleBoard& manager) = 0;
};

}  // namespace quillaby
