/*
 * Supplies the step functions that IPiece::Walk calls to find the next square of a move, or none
 * to end the walk. Leap does the arithmetic and the board-edge test, and the pawn functions add
 * their own conditions to it. Castling is a walk of two steps whose conditions are tested again at
 * each. Own pieces in the way and the king's safety after the move are left to Walk.
 */
#include "chess/moves/Pattern.h"

#include "chess/Board.h"
#include "chess/moves/EnPassant.h"

namespace ChessEngine {
namespace {

// Scales a diagonal direction into a knight's leap: with 2 files and 1 rank, NorthEast (-1, 1)
// takes g1 to e2.
template <int FILES, int RANKS>
std::optional<Square> Leap(const Board&, const IPiece&, Square current, Direction direction) {
    return Squares::get(current.x + FILES * direction.deltaX, current.y + RANKS * direction.deltaY);
}

bool IsForward(const IPiece& pawn, Direction direction) {
    return pawn.color == Color::White ? direction.isNorth() : direction.isSouth();
}

std::optional<Square> PawnStep(const Board& board, const IPiece& pawn, Square current, Direction direction) {
    if (direction.deltaX != 0 || !IsForward(pawn, direction)) return std::nullopt;
    const auto next = Leap<1, 1>(board, pawn, current, direction);
    return next && !board.GetSquares().IsOccupied(*next) ? next : std::nullopt;
}

// Accepts a piece of either colour on the target, since Walk drops targets held by the pawn's own
// side.
std::optional<Square> PawnCapture(const Board& board, const IPiece& pawn, Square current, Direction direction) {
    if (direction.deltaX == 0 || !IsForward(pawn, direction)) return std::nullopt;
    const auto next = Leap<1, 1>(board, pawn, current, direction);
    if (!next) return std::nullopt;
    return board.GetSquares().IsOccupied(*next) || EnPassant::Victim(board, current, *next) ? next : std::nullopt;
}

// Both squares must be empty, so it is two single steps in one call: e2 tests e3, then returns e4.
// A piece on e3 blocks it.
std::optional<Square> PawnDoubleStep(const Board& board, const IPiece& pawn, Square current, Direction direction) {
    if (current.y != (pawn.color == Color::White ? 1 : 6)) return std::nullopt;
    const auto skipped = PawnStep(board, pawn, current, direction);
    return skipped ? PawnStep(board, pawn, *skipped, direction) : std::nullopt;
}

/// A FEN's letters may be stale, so the king and its rook must also stand at home.
bool CanCastle(const Board& board, const IPiece& king, int step) {
    const bool white = king.color == Color::White;
    const Square home(4, white ? 0 : 7);
    const Square corner(step > 0 ? 7 : 0, home.y);
    if (king.square != home || board.getPiece(corner).letter != (white ? 'R' : 'r')) return false;
    if (board.getFlags().Castle.find(*Board::getCastleSide(corner)) == std::string::npos) return false;
    // Covers all squares between king and rook, so on the queen's side the b-file must be empty
    // too, though the king never crosses it.
    for (int x = home.x + step; x != corner.x; x += step) {
        if (board.GetSquares().IsOccupied({x, home.y})) return false;
    }
    // Looks for attacks by the side not to move, so the answer fits only a king whose turn it is.
    return !king.IsUnderCheck(board);
}

/// Here east means the king's side and west the queen's, against their usual steps.
std::optional<Square> CastleStep(const Board& board, const IPiece& king, Square current, Direction direction) {
    if (direction != East && direction != West) return std::nullopt;
    const int step = direction == East ? 1 : -1;
    if (!CanCastle(board, king, step)) return std::nullopt;
    return Square(current.x + step, current.y);
}

}  // namespace

const Pattern PlainPattern{Leap<1, 1>};
const Pattern Knight1Pattern{Leap<2, 1>};
const Pattern Knight2Pattern{Leap<1, 2>};
const Pattern PawnMovePattern{PawnStep};
const Pattern PawnCapturePattern{PawnCapture};
const Pattern PawnFirstMovePattern{PawnDoubleStep};
// The length of 2 overrides the king's own reach of 1, which would end the walk on the passed
// square.
const Pattern CastlePattern{CastleStep, 2};

}  // namespace ChessEngine
