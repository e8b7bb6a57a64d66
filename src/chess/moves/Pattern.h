#pragma once

#include <optional>

#include "chess/Square.h"
#include "chess/moves/Direction.h"

namespace ChessEngine {

class Board;
struct IPiece;

/// One way in which a piece steps. Walking it in each of the piece's directions gives the candidate moves.
struct Pattern {
    /// The `MoveLength` of a pattern that goes as far as its piece's `MaxMoveLength`.
    static constexpr int AS_THE_PIECE = -1;

    /// The square after `current`, or none where the walk ends.
    std::optional<Square> (*getNext)(const Board& board, const IPiece& piece, Square current, Direction direction);
    int MoveLength = AS_THE_PIECE;
};

extern const Pattern PlainPattern;
extern const Pattern Knight1Pattern;
extern const Pattern Knight2Pattern;
extern const Pattern PawnMovePattern;
extern const Pattern PawnCapturePattern;
extern const Pattern PawnFirstMovePattern;
/// Visits the square that the king passes and then the one where it lands.
extern const Pattern CastlePattern;

}  // namespace ChessEngine
