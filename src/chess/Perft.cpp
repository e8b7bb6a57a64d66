/*
 * Counts move paths by playing each distinct move on a copy of the board and recursing.
 */
#include "chess/Perft.h"

#include <algorithm>

namespace ChessEngine {

std::vector<std::string> DistinctMoves(const Board& board) {
    const std::string_view promotions = board.IsMyTurn(Color::White) ? "QRBN" : "qrbn";
    const auto listed = board.getAllValidMoves(board.getFlags().SideToMove);
    std::vector<std::string> moves;
    moves.reserve(listed.size());
    for (const auto& move : listed) {
        // Only king moves are looked up among those already taken.
        const bool repeated = IPiece(move[0]).Is(King) && std::find(moves.begin(), moves.end(), move) != moves.end();
        if (MoveString::ReachesLastRank(move)) {
            // "Pe7e8" becomes four moves, from "Pe7e8Q" to "Pe7e8N".
            for (const char letter : promotions) moves.push_back(move + letter);
        } else if (!repeated) {
            moves.push_back(move);
        }
    }
    return moves;
}

std::uint64_t Perft(const Board& board, int depth) {
    if (depth <= 0) return 1;
    const auto moves = DistinctMoves(board);
    // The last level needs only the number of moves, which saves playing them. Without moves it is
    // 0.
    if (depth == 1) return moves.size();
    std::uint64_t paths = 0;
    for (const auto& move : moves) paths += Perft(board.Clone().move(move), depth - 1);
    return paths;
}

}  // namespace ChessEngine
