#pragma once

#include "chess/Square.h"

namespace ChessEngine {

class Placement;
struct IPiece;

/// One way of attacking: tells whether the piece attacks the target from its square, whatever stands there.
using AttackValidator = bool (*)(const IPiece& piece, Square target, const Placement& placement);

/// These three reach as far as the piece moves, and stop at the first piece in the way.
bool HorizontalValidator(const IPiece& piece, Square target, const Placement& placement);
bool VerticalValidator(const IPiece& piece, Square target, const Placement& placement);
bool DiagonalValidator(const IPiece& piece, Square target, const Placement& placement);

bool KnightValidator(const IPiece& piece, Square target, const Placement& placement);
bool PawnAttackValidator(const IPiece& piece, Square target, const Placement& placement);

}  // namespace ChessEngine
