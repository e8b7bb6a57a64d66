#pragma once

#include <optional>
#include <string>

#include "chess/Color.h"
#include "chess/Square.h"

namespace ChessEngine {

/// What a position holds besides its pieces.
struct Flags {
    Color SideToMove = Color::White;
    /// The square that a pawn skipped with a double step in the last move.
    std::optional<Square> EnPassant;
    /// The FEN's castling letters as they were given, less those that moves have forfeited.
    std::string Castle;

    void flipSideToMove() { SideToMove = Opposite(SideToMove); }
};

}  // namespace ChessEngine
