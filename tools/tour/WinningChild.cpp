#include "WinningChild.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "chess/moves/MoveString.h"
#include "chess/players/BoardEvaluator.h"

namespace quillaby {
namespace {

using ChessEngine::Board;

/// How far a square lies from the middle of the board, from 0 to 6.
int FromCentre(ChessEngine::Square square) {
    return std::max(3 - square.x, square.x - 4) + std::max(3 - square.y, square.y - 4);
}

/// The moves of the side to move, captures first, which lets the search cut away more.
std::vector<std::string> OrderedMoves(const Board& board) {
    const ChessEngine::Color side = board.getFlags().SideToMove;
    std::vector<std::string> moves = board.getAllValidMoves(side);
    for (std::string& move : moves) {
        if (ChessEngine::MoveString::ReachesLastRank(move)) move += side == ChessEngine::Color::White ? 'Q' : 'q';
    }
    std::stable_partition(moves.begin(), moves.end(),
                          [&board](const std::string& move) { return board.IsCapture(move); });
    return moves;
}

}  // namespace

std::string WinningChild::Choose(const Board& board) {
    std::string best;
    std::string reached;
    int alpha = -MATE - 1;
    for (const std::string& move : OrderedMoves(board)) {
        Board after = board.Clone();
        after.move(move);
        std::string position = after.GetFen();
        const int score = reached_.contains(position) ? 0 : -Search(after, LOOKAHEAD - 1, -MATE - 1, -alpha);
        if (score > alpha) {
            alpha = score;
            best = move;
            reached = std::move(position);
        }
    }
    reached_.insert(std::move(reached));
    return best;
}

int WinningChild::Search(const Board& board, int depth, int alpha, int beta) {
    const std::vector<std::string> moves = OrderedMoves(board);
    // A quicker mate scores higher, so that the search does not put it off for ever.
    if (moves.empty()) return board.IsCheck() ? -MATE + (LOOKAHEAD - depth) : 0;
    // Beyond the lookahead only captures are followed, to their end, so that a piece that is taken last is not
    // thought to be won when it would be taken back.
    if (depth <= 0) {
        alpha = std::max(alpha, Score(board));
        if (alpha >= beta) return alpha;
    }
    for (const std::string& move : moves) {
        if (depth <= 0 && !board.IsCapture(move)) break;  // The captures come first.
        Board after = board.Clone();
        after.move(move);
        alpha = std::max(alpha, -Search(after, depth - 1, -beta, -alpha));
        if (alpha >= beta) break;
    }
    return alpha;
}

int WinningChild::Score(const Board& board) {
    const ChessEngine::Color side = board.getFlags().SideToMove;
    const int material = ChessEngine::BoardEvaluator::Evaluate(board) * (side == ChessEngine::Color::White ? 1 : -1);
    std::optional<ChessEngine::Square> own;
    std::optional<ChessEngine::Square> other;
    int pawns = 0;
    int left = 0;
    for (const ChessEngine::IPiece& piece : board.getPieces()) {
        if (piece.Is(ChessEngine::King)) {
            (piece.color == side ? own : other) = piece.square;
        } else {
            left += ChessEngine::BoardEvaluator::PieceValue(piece);
        }
        if (piece.Is(ChessEngine::Pawn)) {
            const int advanced = piece.color == ChessEngine::Color::White ? piece.square.y : 7 - piece.square.y;
            pawns += piece.color == side ? advanced : -advanced;
        }
    }
    if (!own || !other || material == 0) return material + 5 * pawns;

    // An advantage grows as the board empties, up to half as much again, so that the side that is ahead trades
    // pieces and leaves the other fewer checks to give. It drives the other king into a corner and follows it there.
    const int emptied = material * (START_MATERIAL - left) / (2 * START_MATERIAL);
    const int apart = std::abs(own->x - other->x) + std::abs(own->y - other->y);
    const auto pressed = [apart](ChessEngine::Square king) { return 10 * FromCentre(king) + 4 * (14 - apart); };
    return material + emptied + 5 * pawns + (material > 0 ? pressed(*other) : -pressed(*own));
}

}  // namespace quillaby
