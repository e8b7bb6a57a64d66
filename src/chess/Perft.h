#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chess/Board.h"

namespace ChessEngine {

/// The moves of the side to move as a chess player counts them: each once, and a promotion once for every piece.
std::vector<std::string> DistinctMoves(const Board& board);

/// The number of move paths of the given length. Published counts make it the standard proof of a move generator.
std::uint64_t Perft(const Board& board, int depth);

}  // namespace ChessEngine
