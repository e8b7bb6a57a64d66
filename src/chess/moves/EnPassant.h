#pragma once

#include <optional>

#include "chess/Square.h"

namespace ChessEngine {

class Board;
struct IPiece;

/// Taking a pawn en passant, as real chess has it. The pawn's capture pattern, the king-safety test and the move
/// itself all ask here; docs/rules.md shows the positions in which a looser reading would go wrong.
///
/// A position remembers the square that the last double step skipped, but that square alone proves nothing: it
/// outlives a pass, and a FEN may name it carelessly. So a pawn takes en passant only as it could just after the
/// double step: diagonally forward onto that square, which is empty, from beside an enemy pawn on its own fifth rank.
/// The pawn that it takes leaves the board at once, also on the copy on which a move is tried for the king's safety.
namespace EnPassant {

/// The square that the move skips, when it is a pawn's double step.
std::optional<Square> Skipped(const IPiece& piece, Square to);

/// The square of the pawn that the move from `from` to `to` takes, when it is such a capture. Both squares must lie
/// on the board.
std::optional<Square> Victim(const Board& board, Square from, Square to);

}  // namespace EnPassant
}  // namespace ChessEngine
