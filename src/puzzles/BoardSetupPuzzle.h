#pragma once

#include "chess/Square.h"
#include "puzzles/Puzzle.h"
#include "puzzles/play/FenGenerator.h"

namespace quillaby {

/// A puzzle that is solved by carrying White's pieces to their home squares, by any way and in any order.
class BoardSetupPuzzle : public Puzzle {
public:
    /// `solution` is the target position, of which only the placement counts.
    BoardSetupPuzzle(std::string_view id, std::string_view startFen, std::string_view solution,
                     quillaby::CoinType coinType = quillaby::CoinType::Bronze)
        : Puzzle(id, startFen, coinType), solutionFen_(solution) {}

    quillaby::PuzzleType PuzzleType() const override { return quillaby::PuzzleType::BoardSetup; }

    void Parse(std::string_view solution) override { solutionFen_ = solution; }
    const std::string& GetSolutionFEN() const { return solutionFen_; }

    /// Flashes a square that is not right yet, whatever the kind of hint.
    void ShowHint(PuzzleBoard& boardManager, HintType hintType) const override;
    using Puzzle::ShowHint;

    /// The first square of White's two home ranks, file by file, on which the grids differ.
    static std::optional<ChessEngine::Square> GetMiss(const FenGenerator::Grid& actual,
                                                      const FenGenerator::Grid& needed);

protected:
    std::unique_ptr<PuzzlePlayer> MakePlayer() override;

private:
    std::string solutionFen_;
};

}  // namespace quillaby
