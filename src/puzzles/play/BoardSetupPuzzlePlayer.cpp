/*
 * Judges a setup puzzle by comparing the drawn pieces with the target, whatever move led there.
 */
#include "puzzles/play/BoardSetupPuzzlePlayer.h"

#include "puzzles/BoardSetupPuzzle.h"

namespace quillaby {

BoardSetupPuzzlePlayer::BoardSetupPuzzlePlayer(BoardSetupPuzzle& puzzle)
    : AbstractPuzzlePlayer(puzzle), setup_(puzzle) {}

MoveResult BoardSetupPuzzlePlayer::CheckMove(PuzzleBoard& manager, const ChessEngine::Board&, std::string_view) {
    // Only the placement fields are compared, so the side to move in the target plays no part. A
    // mismatch means "not finished yet" and leaves the status alone.
    if (FenGenerator::GenerateFEN(manager) != FenGenerator::Normalize(setup_.GetSolutionFEN()))
        return MoveResult::Correct;
    setup_.Status.CorrectSolution();
    return MoveResult::PuzzleSolved;
}

void BoardSetupPuzzlePlayer::Reply(PuzzleBoard& manager, ChessEngine::Board&, bool, Action callback) {
    manager.ClearArrows();
    // No answer is played, so the callback runs at once.
    if (callback) callback();
}

}  // namespace quillaby
