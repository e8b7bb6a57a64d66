#pragma once

#include <span>

#include "chess/moves/AttackValidator.h"
#include "chess/moves/Direction.h"
#include "chess/moves/Pattern.h"

namespace ChessEngine {

/// A piece in the abstract: how its kind moves and attacks, whatever its colour and square.
/// Moves are listed in the order of the patterns and, within each, of the directions.
struct AbstractPiece {
    std::span<const Direction> directions;
    std::span<const Pattern* const> patterns;
    int MaxMoveLength;
    std::span<const AttackValidator> validators;
};

extern const AbstractPiece King;
extern const AbstractPiece Queen;
extern const AbstractPiece Rook;
extern const AbstractPiece Bishop;
extern const AbstractPiece Knight;
extern const AbstractPiece Pawn;
/// The placeholder on an empty square, which neither moves nor attacks.
extern const AbstractPiece PieceNone;

}  // namespace ChessEngine
