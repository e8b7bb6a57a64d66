/*
 * Puts a puzzle on the board and works out the reward that is shown for it.
 */
#include "puzzles/play/AbstractPuzzlePlayer.h"

#include <algorithm>

#include "puzzles/Puzzle.h"

namespace quillaby {

void AbstractPuzzlePlayer::ShowNext(PuzzleBoard& manager, Puzzle& puzzle) {
    // The position comes first, because a hint marker needs a piece to stand on.
    manager.NewPuzzleGame(puzzle.fen);
    for (const ArrowDef& arrow : puzzle.GetArrows()) manager.ShowArrow(arrow.From, arrow.To, arrow.Color);
    puzzle.ShowHint(manager);
    ShowPuzzleWorth(manager);
}

void AbstractPuzzlePlayer::ShowPuzzleWorth(PuzzleBoard& manager) const {
    const PuzzleStatus& status = puzzle_.Status;
    // With 2 attempts, a coefficient of 0.25 and a multiplier of 40 this gives 20. After 5
    // attempts it gives -10, which is shown as 0.
    const double amount = (1 - status.Attempts * status.FailureCoefficient) * manager.CurrentMultiplier();
    manager.ShowPuzzleWorthIndicator(status.CoinType, std::max(0.0, amount));
}

}  // namespace quillaby
