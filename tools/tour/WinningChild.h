#pragma once

#include <set>
#include <string>

#include "chess/Board.h"

namespace quillaby {

/// A child who has learnt every lesson and plays to win: it looks three moves ahead and follows captures to their end,
/// trades pieces once ahead, and drives the other king to the edge of the board with its own king after it.
class WinningChild {
public:
    /// The move for the side to move, with a queen for a pawn that reaches the last rank. The board has a legal move.
    /// A position that its own moves have brought about before counts as a draw, which keeps it from going round in
    /// circles.
    std::string Choose(const ChessEngine::Board& board);

private:
    static constexpr int LOOKAHEAD = 3;
    static constexpr int MATE = 1'000'000;
    /// All that both sides have but their kings at the start of a game.
    static constexpr int START_MATERIAL = 2 * (8 * 100 + 2 * 300 + 2 * 300 + 2 * 475 + 900);

    /// The best score that the side to move can reach in so many moves, from its own side.
    static int Search(const ChessEngine::Board& board, int depth, int alpha, int beta);
    static int Score(const ChessEngine::Board& board);

    std::set<std::string> reached_;
};

}  // namespace quillaby
