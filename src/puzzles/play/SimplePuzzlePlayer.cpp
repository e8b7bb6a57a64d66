/*
 * Follows the child's moves and the opponent's replies through the puzzle's move tree. `CheckMove`
 * steps onto the child's node, `Reply` steps on to the answer, and `TakeBack` returns to the last
 * saved node and position. Those two are saved together, because a node is only of use with the
 * position it belongs to.
 */
#include "puzzles/play/SimplePuzzlePlayer.h"

#include "chess/Board.h"
#include "puzzles/Puzzle.h"

namespace quillaby {

SimplePuzzlePlayer::SimplePuzzlePlayer(Puzzle& puzzle) : AbstractPuzzlePlayer(puzzle), lastGoodFen_(puzzle.fen) {}

MoveResult SimplePuzzlePlayer::CheckMove(PuzzleBoard&, const ChessEngine::Board&, std::string_view move) {
    PuzzleStatus& status = GetPuzzle().Status;
    const Move* node = currentMove_ ? currentMove_ : GetPuzzle().GetSolution();
    currentMove_ = node ? node->FindMove(move) : nullptr;
    // The node is null now, so without a `TakeBack` the next move would be judged from the root.
    if (!currentMove_) {
        status.WrongMove();
        return MoveResult::Wrong;
    }
    if (currentMove_->EndsLine()) {
        status.CorrectSolution();
        return MoveResult::PuzzleSolved;
    }
    // A solution ends on the child's move, so a reply that ends its line refutes the try. In the
    // line "e2e4 e7e5 g1f3" the move e2e4 is `Correct`; if the line stopped at e7e5, it would be
    // `WrongContinued`.
    if (!currentMove_->GetNextMoves().front().EndsLine()) return MoveResult::Correct;
    status.WrongMove();
    return MoveResult::WrongContinued;
}

void SimplePuzzlePlayer::Reply(PuzzleBoard& manager, ChessEngine::Board& board, bool saveState, Action callback) {
    manager.ClearArrows();
    if (!currentMove_ || currentMove_->EndsLine()) return;
    currentMove_ = &currentMove_->GetNextMoves().front();
    if (currentMove_->Test(Move::PASS)) {
        // Only the side to move changes. No state is saved here, even with `saveState`.
        board.flipColor();
        return;
    }
    if (saveState) {
        // Saving waits until the board has registered the reply, so that the FEN includes it. The
        // puzzle may have dropped this player by then, hence `WhileAlive`.
        callback = WhileAlive(*this, [this, &manager, then = std::move(callback)] {
            SaveState(manager);
            if (then) then();
        });
    }
    manager.MakeMove(currentMove_->GetMove(), false, std::move(callback));
}

const Move* SimplePuzzlePlayer::GetCurrentMove() const {
    return currentMove_ ? currentMove_ : GetPuzzle().GetFirstMove();
}

void SimplePuzzlePlayer::TakeBack(PuzzleBoard& manager) {
    currentMove_ = lastKnownGood_;
    manager.NewPuzzleGame(lastGoodFen_);
    // `CheckMove` has counted the wrong move in the status, so the worth is shown anew.
    ShowPuzzleWorth(manager);
}

void SimplePuzzlePlayer::SaveState(const PuzzleBoard& manager) {
    lastKnownGood_ = currentMove_;
    lastGoodFen_ = manager.GenerateFen();
}

}  // namespace quillaby
