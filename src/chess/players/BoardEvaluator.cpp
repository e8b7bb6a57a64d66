/*
 * Sums each side's piece values and subtracts Black's total from White's: a White rook against a
 * Black knight adds 475 - 300 = 175.
 */
#include "chess/players/BoardEvaluator.h"

namespace ChessEngine::BoardEvaluator {
int PieceValue(const IPiece& piece) {
    if (piece.Is(Pawn)) return 100;
    if (piece.Is(Knight) || piece.Is(Bishop)) return 300;
    if (piece.Is(Rook)) return 475;
    if (piece.Is(Queen)) return 900;
    // The kings cancel out while each side has one.
    return piece.Is(King) ? 9000 : 0;
}

namespace {

int MaterialOf(const Placement& placement, Color color) {
    int material = 0;
    for (const Square square : placement.SquaresOf(color)) material += PieceValue(placement.At(square));
    return material;
}

}  // namespace

int Evaluate(const Board& board) {
    return MaterialOf(board.GetSquares(), Color::White) - MaterialOf(board.GetSquares(), Color::Black);
}

}  // namespace ChessEngine::BoardEvaluator
