#pragma once

#include <string>
#include <string_view>

namespace quillaby {

class BoardManager;

/// The board's own writer of puzzles. It takes its position from the field "fen", puts a pass after every move, and
/// shows its line in "puzzleResult" when the next puzzle is begun.
class PuzzleDraft {
public:
    explicit PuzzleDraft(BoardManager& manager) : manager_(manager) {}

    void BuildNewPuzzle();
    void AddMove(std::string_view move);
    /// Finishes the line.
    void ShowPuzzleText();

private:
    BoardManager& manager_;
    std::string line_;
};

}  // namespace quillaby
