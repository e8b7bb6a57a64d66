#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillaby {

class PuzzleBoard;

/// Compares placements, which is all that a board-setup puzzle cares about in a position.
namespace FenGenerator {

/// FEN letters by file and rank, with '.' on the empty squares.
using Grid = std::array<std::array<char, 8>, 8>;

/// The placement field of the pieces as they are drawn.
std::string GenerateFEN(const PuzzleBoard& boardManager);

/// The placement field of a FEN.
std::string Normalize(std::string_view fen);

/// Throws `std::out_of_range` unless there are eight ranks of eight squares.
Grid GetAsArr(std::string_view fen);

/// One rank with a dot for each empty square.
std::string ParseLine(std::string_view line);

}  // namespace FenGenerator
}  // namespace quillaby
