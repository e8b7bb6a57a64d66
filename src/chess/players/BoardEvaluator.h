#pragma once

#include "chess/Board.h"

/// Scores positions by material alone, in hundredths of a pawn, positive when White is ahead.
namespace ChessEngine::BoardEvaluator {

inline constexpr int MAX_WHITE = 9'999'999;
inline constexpr int MAX_BLACK = -MAX_WHITE;

int Evaluate(const Board& board);

/// What a piece is worth, of either colour; nothing for an empty square.
int PieceValue(const IPiece& piece);

/// The score of a position in which that side has mated.
constexpr int GetMaxEval(Color color) {
    return color == Color::White ? MAX_WHITE : MAX_BLACK;
}

}  // namespace ChessEngine::BoardEvaluator
