#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzles/solution/HintType.h"

namespace quillaby {

class JsonFields;
class PuzzleBoard;

/// A node of a puzzle's move tree. The root has no text, and its children are the child's possible first moves.
/// The opponent always answers with a node's first child; a node without children ends its line.
class Move {
public:
    /// The text of a turn on which nothing moves.
    static constexpr std::string_view PASS = "-";

    Move() = default;
    Move(std::string_view move, bool isPlayer) : move_(move), player_(isPlayer) {}

    const std::string& GetMove() const { return move_; }
    bool Test(std::string_view move) const { return move_ == move; }

    /// Whether the move is one of the side that solves the puzzle.
    bool isPlayer() const { return player_; }

    const std::vector<Move>& GetNextMoves() const { return next_; }
    std::vector<Move>& GetNextMoves() { return next_; }
    bool EndsLine() const { return next_.empty(); }

    /// The first child with exactly that text, or null.
    const Move* FindMove(std::string_view move) const;

    /// Appends a child and returns it. References to the other children do not survive this.
    Move& SetNext(Move move) { return next_.emplace_back(std::move(move)); }

    /// Asking for the same hint again takes it away.
    void ShowHint(PuzzleBoard& board, HintType hintType) const;

    /// The node and everything below it, for debugging.
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    void Fields(JsonFields& field);

private:
    std::string move_;
    bool player_ = false;
    std::vector<Move> next_;
};

namespace Moves {
inline Move simple(std::string_view move, bool isPlayer) {
    return {move, isPlayer};
}
}  // namespace Moves

}  // namespace quillaby
