/*
 * Answers with the subclass's move or, when no legal move is left, with RESIGN in check and
 * STALEMATE otherwise.
 */
#include "chess/players/AbstractPlayer.h"

namespace ChessEngine {

std::string AbstractPlayer::Play(const Board& board) {
    SetIsRunning(true);
    const auto moves = board.getAllValidMoves(color_);
    if (!moves.empty()) return GetNextMove(board, moves);
    return std::string(board.IsCheck() ? RESIGN : STALEMATE);
}

}  // namespace ChessEngine
