#pragma once

#include <span>
#include <string_view>

#include "puzzles/Puzzle.h"

/// The rows of the catalogue's tables. Ids, their order and their coins are fixed for good: progress is stored under
/// the ids, and the coins set the city's thresholds. Positions and solutions may be improved.
namespace quillaby {

inline constexpr CoinType BRONZE = CoinType::Bronze;
inline constexpr CoinType SILVER = CoinType::Silver;
inline constexpr CoinType GOLD = CoinType::Gold;

struct PuzzleRow {
    std::string_view id;
    CoinType coin;
    /// The child plays the side to move.
    std::string_view fen;
    /// In the notation of `SolutionParser`. A row without one is a position to look at.
    std::string_view solution;
    /// Separated by blanks: "d3d6:red d3g3".
    std::string_view arrows;
};

struct BoardSetupRow {
    std::string_view id;
    CoinType coin;
    std::string_view fen;
    std::string_view target;
    std::string_view arrows;
};

struct ScaleRow {
    std::string_view id;
    CoinType coin;
    std::string_view pieces;
    std::string_view available;
};

/// New puzzles in the order of their rows.
PuzzleList PuzzlesOf(std::span<const PuzzleRow> rows);
PuzzleList PuzzlesOf(std::span<const BoardSetupRow> rows);
PuzzleList PuzzlesOf(std::span<const ScaleRow> rows);

}  // namespace quillaby
