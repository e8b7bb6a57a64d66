/*
 * Judges attacks by geometry and, for sliding pieces, by the squares in between. Each line
 * validator first checks that the target lies on its own kind of line, then shares one walk
 * towards it. The colour of a piece on the target, the turn and pins play no part.
 */
#include "chess/moves/AttackValidator.h"

#include <cstdlib>

#include "chess/Placement.h"

namespace ChessEngine {
namespace {

int StepTowards(int from, int to) {
    return (to > from) - (to < from);
}

/// The target must share a rank, file or diagonal with the piece.
bool ReachesAlongLine(const IPiece& piece, Square target, const Placement& placement) {
    // Without this both steps would be 0 and the first comparison below would say that a piece
    // attacks its own square.
    if (target == piece.square) return false;
    const int dx = StepTowards(piece.square.x, target.x);
    const int dy = StepTowards(piece.square.y, target.y);
    Square next = piece.square;
    for (int reach = piece.Kind().MaxMoveLength; reach > 0; --reach) {
        next = {next.x + dx, next.y + dy};
        if (!next.IsOnBoard()) return false;
        // Compared before the occupancy test, so an occupied target still counts as attacked; only
        // pieces short of it block.
        if (next == target) return true;
        if (placement.IsOccupied(next)) return false;
    }
    return false;
}

}  // namespace

bool HorizontalValidator(const IPiece& piece, Square target, const Placement& placement) {
    return piece.square.y == target.y && ReachesAlongLine(piece, target, placement);
}

bool VerticalValidator(const IPiece& piece, Square target, const Placement& placement) {
    return piece.square.x == target.x && ReachesAlongLine(piece, target, placement);
}

bool DiagonalValidator(const IPiece& piece, Square target, const Placement& placement) {
    return std::abs(target.x - piece.square.x) == std::abs(target.y - piece.square.y) &&
           ReachesAlongLine(piece, target, placement);
}

bool KnightValidator(const IPiece& piece, Square target, const Placement&) {
    // The product is 2 only for offsets of 1 and 2, in either order: b1 to c3 gives 1 * 2.
    return std::abs((target.x - piece.square.x) * (target.y - piece.square.y)) == 2;
}

bool PawnAttackValidator(const IPiece& piece, Square target, const Placement&) {
    const int forward = piece.color == Color::Black ? -1 : 1;
    return std::abs(target.x - piece.square.x) == 1 && target.y == piece.square.y + forward;
}

}  // namespace ChessEngine
