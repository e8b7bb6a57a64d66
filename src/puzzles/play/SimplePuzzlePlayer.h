#pragma once

#include <string>

#include "puzzles/play/AbstractPuzzlePlayer.h"

namespace quillaby {

/// Judges a regular puzzle by walking its move tree.
class SimplePuzzlePlayer : public AbstractPuzzlePlayer {
public:
    explicit SimplePuzzlePlayer(Puzzle& puzzle);

    MoveResult CheckMove(PuzzleBoard& manager, const ChessEngine::Board& board, std::string_view move) override;
    void Reply(PuzzleBoard& manager, ChessEngine::Board& board, bool saveState, Action callback) override;
    const Move* GetCurrentMove() const override;
    void TakeBack(PuzzleBoard& manager) override;

    /// Makes the present position the one that a take-back returns to.
    void SaveState(const PuzzleBoard& manager);

private:
    /// Both are null at the root.
    const Move* currentMove_ = nullptr;
    const Move* lastKnownGood_ = nullptr;
    std::string lastGoodFen_;
};

}  // namespace quillaby
