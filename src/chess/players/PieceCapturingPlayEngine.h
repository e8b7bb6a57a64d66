#pragma once

#include <optional>
#include <span>

#include "chess/players/AbstractPlayer.h"
#include "chess/players/BestMove.h"

namespace ChessEngine {

/// The opponent of free play. It sees mates in one and short exchanges but no plans, so that a child can beat it,
/// and it chooses at random among moves that are about as good, so that no two games are alike.
class PieceCapturingPlayEngine : public AbstractPlayer {
public:
    /// How many plies of captures the search follows after each of its own moves.
    int Depth = 1;
    /// Read only by the parallel search.
    int Processors;

    PieceCapturingPlayEngine(ChessEngine::Color color, std::mt19937& random);

    /// The search shared out among threads, for hosts that have them. It needs at least one move and leaves
    /// `IsRunning` as it finds it.
    std::string GetNextMoveMultiThreaded(const Board& board, const std::vector<std::string>& allValidMoves);

protected:
    std::string GetNextMove(const Board& board, const std::vector<std::string>& allValidMoves) override;

private:
    using Moves = std::span<const std::string>;

    /// Moves that score within this of the best are equally likely.
    static constexpr int CHOICE_THRESHOLD = 50;
    /// A replier whose best capture loses more than this makes a quiet move instead.
    static constexpr int TOLERATED_LOSS = 100;

    std::vector<BestMove> ScoreMoves(const Board& board, Moves moves, std::mt19937& random) const;
    int Evaluate(const std::string& move, const Board& board, int depth, std::mt19937& random) const;
    int EvaluateReplies(const Board& board, int depth, std::mt19937& random) const;
    std::string Choose(std::vector<BestMove> moves) const;

    /// One of the leading moves of a list that is sorted best first.
    std::string GetRandom(const std::vector<BestMove>& moves, int threshold) const;
    /// Any of the moves, scored by material; without moves, the score of a draw.
    static BestMove GetRandom(const Board& board, Moves moves, std::mt19937& random);
    static BestMove GetBest(const std::optional<BestMove>& previous, const BestMove& candidate,
                            ChessEngine::Color side);
    /// A score as that side sees it: the higher, the better.
    static int Advantage(ChessEngine::Color side, int score);
};

}  // namespace ChessEngine
