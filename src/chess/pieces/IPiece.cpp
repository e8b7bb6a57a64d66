/*
 * Turns the tables of a piece's kind into legal moves and attack answers on a given board.
 * getValidMoves walks each pattern in each direction, and Walk drops the targets that would leave
 * the mover's king attacked. That test plays the move on a copy of the placement, so the board
 * itself stays unchanged. Only MakeMove alters the board.
 */
#include "chess/pieces/IPiece.h"

#include <algorithm>

#include "chess/Board.h"
#include "chess/moves/EnPassant.h"

namespace ChessEngine {

std::vector<Square> IPiece::getValidMoves(const Board& board) const {
    constexpr int MOST_TARGETS = 27;  // a queen in the centre of an empty board
    std::vector<Square> targets;
    if (!board.IsMyTurn(color)) return targets;
    targets.reserve(MOST_TARGETS);
    const AbstractPiece& kind = Kind();
    for (const Pattern* pattern : kind.patterns) {
        for (const Direction direction : kind.directions) Walk(board, *pattern, direction, targets);
    }
    return targets;
}

void IPiece::Walk(const Board& board, const Pattern& pattern, Direction direction, std::vector<Square>& targets) const {
    const int length = pattern.MoveLength == Pattern::AS_THE_PIECE ? Kind().MaxMoveLength : pattern.MoveLength;
    Square current = square;
    for (int step = 0; step < length; ++step) {
        const auto next = pattern.getNext(board, *this, current, direction);
        if (!next) return;
        const IPiece met = board.GetSquares().At(*next);
        if (met.color == color) return;
        // An unsafe square is skipped without ending the walk, because a square further on may
        // block the check or take the attacker.
        if (!willBeCheckIfIMove(board, square, *next)) {
            targets.push_back(*next);
        } else if (&pattern == &CastlePattern) {
            return;  // A king may not castle through check, but other pieces may pass a square that does not help.
        }
        // An enemy piece can be taken but not passed, so the walk ends on its square.
        if (!met.IsNone()) return;
        current = *next;
    }
}

bool IPiece::CanAttackSquare(Square target, const Board& board) const {
    return CanAttackSquare(target, board.GetSquares());
}

// One matching validator is enough; a kind without validators attacks nothing.
bool IPiece::CanAttackSquare(Square target, const Placement& placement) const {
    const auto validators = Kind().validators;
    return std::any_of(validators.begin(), validators.end(),
                       [&](AttackValidator isAttacking) { return isAttacking(*this, target, placement); });
}

std::vector<IPiece> IPiece::GetKingAttackers(const Board& board, bool breakOnFirstMatch) const {
    std::vector<IPiece> attackers;
    for (const Square source : board.GetSquares().AttackersOf(square, board.VilainColor())) {
        attackers.push_back(board.getPiece(source));
        if (breakOnFirstMatch) break;
    }
    return attackers;
}

// Counts attacks by the side not to move, so it tells of check only for a piece of the side to
// move.
bool IPiece::IsUnderCheck(const Board& board) const {
    return !board.GetSquares().AttackersOf(square, board.VilainColor()).IsEmpty();
}

bool IPiece::willBeCheckIfIMove(const Board& board, Square original, Square current) {
    const auto king = board.GetSquares().FindKing(board.getFlags().SideToMove);
    // A position without a king for the side to move has nothing to expose, so no move is refused
    // on that ground.
    if (!king) return false;
    Placement after = board.GetSquares();
    if (const auto victim = EnPassant::Victim(board, original, current)) after.Clear(*victim);
    // The letter is read from the original square, so this must come before that square is
    // cleared.
    after.Put(current, after.At(original).letter);
    after.Clear(original);
    // When the king itself moves, its new square is the one to test: e1 to e2 asks about e2.
    return !after.AttackersOf(*king == original ? current : *king, board.VilainColor()).IsEmpty();
}

bool IPiece::MakeMove(Square from, Square to, Board& board) {
    // The check sees this piece and the target but not `from`, so `from` must be the piece's own
    // square. A refused move changes nothing.
    if (!board.IsValidMove(*this, to)) return false;
    board.setPiece(to.x, to.y, *this);
    board.removePiece(from.x, from.y);
    board.flipColor();
    square = to;
    return true;
}

}  // namespace ChessEngine
