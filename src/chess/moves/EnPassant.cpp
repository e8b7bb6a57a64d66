/*
 * Recognises both halves of en passant: the double step that skips a square and the capture that
 * lands on it.
 */
#include "chess/moves/EnPassant.h"

#include <cstdlib>

#include "chess/Board.h"

namespace ChessEngine::EnPassant {
namespace {

constexpr int Forward(Color color) {
    return color == Color::White ? 1 : -1;
}

/// Where a pawn of this colour stands when an enemy pawn's double step lands beside it.
constexpr int FifthRank(Color color) {
    return color == Color::White ? 4 : 3;
}

}  // namespace

std::optional<Square> Skipped(const IPiece& piece, Square to) {
    if (!piece.Is(Pawn) || std::abs(to.y - piece.square.y) != 2) return std::nullopt;
    // The mean of the ranks is the square between: e2 to e4 gives (1 + 3) / 2 = 2, which is e3.
    return Square(to.x, (piece.square.y + to.y) / 2);
}

std::optional<Square> Victim(const Board& board, Square from, Square to) {
    if (board.getFlags().EnPassant != to || board.GetSquares().IsOccupied(to)) return std::nullopt;
    const IPiece taker = board.getPiece(from);
    if (!taker.Is(Pawn) || from.y != FifthRank(taker.color)) return std::nullopt;
    if (std::abs(to.x - from.x) != 1 || to.y != from.y + Forward(taker.color)) return std::nullopt;
    // The victim stands beside the taker, not on the target: e5 to d6 takes the pawn on d5.
    const IPiece victim = board.getPiece(to.x, from.y);
    if (!victim.Is(Pawn) || !victim.isVilain(taker.color)) return std::nullopt;
    return victim.square;
}

}  // namespace ChessEngine::EnPassant
