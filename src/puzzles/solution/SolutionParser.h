#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/solution/Move.h"

namespace quillaby {

/// Turns the text of a solution into its move tree.
///
/// Moves are separated by blanks and the sides alternate, beginning with the child. A bracket straight after a move
/// holds a line to play instead of that move, and the text after the bracket goes on from the move before it:
///
///     A[B c] d E      the child plays A, the opponent d, the child E; or the child tries B and meets c
///     A[B[C d] e]     three first moves: A, B answered by e, and C answered by d
///
/// A line that ends with the child's move solves the puzzle. One that ends with the opponent's is a refuted try.
class SolutionParser {
public:
    /// The root of the tree. Throws `std::invalid_argument` for a "]" that closes no alternative.
    static Move Parse(std::string_view solution);

    /// Reads a text without brackets as one chain, and gives its first move rather than a root.
    static std::optional<Move> ParseOrig(std::string_view solution);

private:
    /// A bracket waits here until there is a move to apply it to.
    struct State {
        bool startLine = false;
        bool endLine = false;
        bool isPlayer = true;
    };

    explicit SolutionParser(Move& root) : path_{&root} {}

    void Read(char character);
    void EndToken();
    /// Goes back to the move that the line ending in `last` is an alternative to.
    void CloseLine(const Move& last);

    /// From the root to the move that the next one follows. Only its last node gains children, so none of them moves.
    std::vector<Move*> path_;
    std::string token_;
    State state_;
};

}  // namespace quillaby
