#pragma once

#include <utility>

#include "chess/Color.h"
#include "puzzles/Puzzle.h"

namespace quillaby {

/// One kind of piece in the box of the balance lesson.
struct ScalePieceItem {
    int Count = 0;
    /// The FEN letter as the puzzle first wrote it.
    std::string tag;

    bool operator==(const ScalePieceItem&) const = default;
};

/// An exercise of the balance lesson, which plays it without a board or a player.
class ScalePuzzle : public Puzzle {
public:
    static constexpr ChessEngine::Color SideToPlay = ChessEngine::Color::Black;

    /// Each kind under its lower-case letter, in the order in which the kinds are first written.
    using Box = std::vector<std::pair<std::string, ScalePieceItem>>;

    /// What drops onto the balance: FEN letters between commas, such as "R,P".
    std::string pieces;
    /// What the box offers, written likewise, or "all", "all black" or "all white" for a set without its king.
    std::string available;

    explicit ScalePuzzle(std::string_view id, std::string_view onBalance = {}, std::string_view inBox = {},
                         quillaby::CoinType coinType = quillaby::CoinType::Bronze)
        : Puzzle(id, "", coinType), pieces(onBalance), available(inBox) {}

    quillaby::PuzzleType PuzzleType() const override { return quillaby::PuzzleType::Scales; }

    std::vector<std::string> GetPuzzlePieces() const;
    /// Leaves `available` written out in letters.
    Box GetAvailable();

    /// Writes the "all" forms out in letters. A blank text is the black set too.
    static std::string PreProcess(std::string_view str);
};

}  // namespace quillaby
