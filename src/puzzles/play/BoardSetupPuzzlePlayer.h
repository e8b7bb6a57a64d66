#pragma once

#include "puzzles/play/AbstractPuzzlePlayer.h"

namespace quillaby {

class BoardSetupPuzzle;

/// Waits for the drawn pieces to stand as the target has them. No step on the way is wrong.
class BoardSetupPuzzlePlayer : public AbstractPuzzlePlayer {
public:
    explicit BoardSetupPuzzlePlayer(BoardSetupPuzzle& puzzle);

    MoveResult CheckMove(PuzzleBoard& manager, const ChessEngine::Board& board, std::string_view move) override;
    void Reply(PuzzleBoard& manager, ChessEngine::Board& board, bool saveState, Action callback) override;
    const Move* GetCurrentMove() const override { return nullptr; }

private:
    BoardSetupPuzzle& setup_;
};

}  // namespace quillaby
