/*
 * Collects one puzzle's line in a string that BuildNewPuzzle opens, AddMove extends and
 * ShowPuzzleText closes and empties.
 */
#include "board/authoring/PuzzleDraft.h"

#include <utility>

#include <fmt/format.h>

#include "board/BoardManager.h"
#include "board/authoring/PuzzleLine.h"

namespace quillaby {

void PuzzleDraft::BuildNewPuzzle() {
    const std::string fen = PuzzleLine::Field("fen").Value();
    if (!PuzzleLine::StartFrom(manager_, fen)) return;
    if (!line_.empty()) ShowPuzzleText();
    line_ = fmt::format("{}\"{}\", \"", PuzzleLine::OPENING, fen);
}

void PuzzleDraft::AddMove(std::string_view move) {
    // A move "e2e4" adds " e2e4 -", the dash being the pass.
    line_ += fmt::format(" {} -", move);
}

void PuzzleDraft::ShowPuzzleText() {
    // Emptying the line here tells BuildNewPuzzle that nothing is left to show.
    PuzzleLine::Field("puzzleResult").SetValue(std::exchange(line_, {}) + PuzzleLine::Ending(manager_));
}

}  // namespace quillaby
