/*
 * Hints at the first wrong home square by turning the live board and the solution FEN into the
 * same kind of grid and comparing the two.
 */
#include "puzzles/BoardSetupPuzzle.h"

#include "puzzles/play/BoardSetupPuzzlePlayer.h"

namespace quillaby {

void BoardSetupPuzzle::ShowHint(PuzzleBoard& boardManager, HintType) const {
    const auto actual = FenGenerator::GetAsArr(FenGenerator::GenerateFEN(boardManager));
    if (const auto miss = GetMiss(actual, FenGenerator::GetAsArr(solutionFen_))) boardManager.Flash(miss->x, miss->y);
}

std::optional<ChessEngine::Square> BoardSetupPuzzle::GetMiss(const FenGenerator::Grid& actual,
                                                             const FenGenerator::Grid& needed) {
    // Files run in the outer loop, so a miss at file 0, rank 1 is reported before one at file 1,
    // rank 0. The other six ranks are not compared.
    for (int file = 0; file < 8; ++file) {
        for (const int rank : {0, 1}) {
            if (actual[file][rank] != needed[file][rank]) return ChessEngine::Square(file, rank);
        }
    }
    return std::nullopt;
}

std::unique_ptr<PuzzlePlayer> BoardSetupPuzzle::MakePlayer() {
    return std::make_unique<BoardSetupPuzzlePlayer>(*this);
}

}  // namespace quillaby
