/*
 * Turns table rows into puzzle objects, with one overload for each kind of row. The lists own the
 * new puzzles and keep the order of the rows.
 */
#include "puzzles/catalogue/PuzzleRow.h"

#include "puzzles/BoardSetupPuzzle.h"
#include "puzzles/ScalePuzzle.h"
#include "runtime/base/Text.h"

namespace quillaby {
namespace {

std::unique_ptr<Puzzle> WithArrows(std::unique_ptr<Puzzle> puzzle, std::string_view arrows) {
    // A row that leaves out its arrows skips this call. "d3d6:red d3g3" is split into "d3d6:red"
    // and "d3g3".
    if (!arrows.empty()) puzzle->AddArrows(Text::Split(arrows, ' '));
    return puzzle;
}

}  // namespace

PuzzleList PuzzlesOf(std::span<const PuzzleRow> rows) {
    PuzzleList puzzles;
    for (const PuzzleRow& row : rows) {
        puzzles.push_back(WithArrows(std::make_unique<Puzzle>(row.id, row.fen, row.coin), row.arrows));
        // The puzzle already belongs to the list here, so it is reached through back(). A row
        // without a solution is left unparsed.
        if (!row.solution.empty()) puzzles.back()->Parse(row.solution);
    }
    return puzzles;
}

PuzzleList PuzzlesOf(std::span<const BoardSetupRow> rows) {
    PuzzleList puzzles;
    for (const BoardSetupRow& row : rows) {
        puzzles.push_back(
            WithArrows(std::make_unique<BoardSetupPuzzle>(row.id, row.fen, row.target, row.coin), row.arrows));
    }
    return puzzles;
}

PuzzleList PuzzlesOf(std::span<const ScaleRow> rows) {
    PuzzleList puzzles;
    for (const ScaleRow& row : rows)
        puzzles.push_back(std::make_unique<ScalePuzzle>(row.id, row.pieces, row.available, row.coin));
    return puzzles;
}

}  // namespace quillaby
