/*
 * Picks a move by scoring every legal one on a cloned board and drawing among those close to the
 * best. Evaluate and EvaluateReplies call each other, one ply less deep each time, until mate,
 * depth 0 or a cleared running flag. A reply is the best capture unless that loses too much, and
 * otherwise a random quiet move. Scores are positive for White throughout; Advantage turns them to
 * a side's own view before any comparison.
 */
#include "chess/players/PieceCapturingPlayEngine.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <iostream>
#include <thread>

#include "chess/players/BoardEvaluator.h"

namespace ChessEngine {

// hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
PieceCapturingPlayEngine::PieceCapturingPlayEngine(ChessEngine::Color color, std::mt19937& random)
    : AbstractPlayer(color, random), Processors(std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {
    std::cout << "Processors: " << Processors << '\n';
}

std::string PieceCapturingPlayEngine::GetNextMove(const Board& board, const std::vector<std::string>& allValidMoves) {
    std::string answer = Choose(ScoreMoves(board, allValidMoves, Random()));
    SetIsRunning(false);
    return answer;
}

std::string PieceCapturingPlayEngine::GetNextMoveMultiThreaded(const Board& board,
                                                               const std::vector<std::string>& allValidMoves) {
    const std::size_t chunkSize = std::max(1, Processors);
    // The division rounds down and the last chunk takes the rest: with 8 processors, 35 moves make
    // 4 chunks of 8, 8, 8 and 11, and 5 moves make one chunk.
    const std::size_t chunks = std::max<std::size_t>(1, allValidMoves.size() / chunkSize);
    std::vector<std::future<std::vector<BestMove>>> searches;
    for (std::size_t i = 0; i < chunks; ++i) {
        const std::size_t start = i * chunkSize;
        const std::size_t count = i + 1 < chunks ? chunkSize : allValidMoves.size() - start;
        std::cout << "start: " << start << "\nchunks: " << chunks << "\ncount: " << count << "\ni: " << i
                  << "\nmoves: " << allValidMoves.size() << '\n';
        const Moves chunk = Moves(allValidMoves).subspan(start, count);
        // The seed is drawn here on the calling thread, because a generator must not be shared
        // between threads without locking. The board and the moves are only referred to, so they
        // must outlive the searches, which the loop of get calls below waits for.
        searches.push_back(std::async(std::launch::async, [this, &board, chunk, seed = Random()()] {
            std::mt19937 ownRandom(seed);
            return ScoreMoves(board, chunk, ownRandom);
        }));
    }
    std::cout << "Threads: " << searches.size() << '\n';

    std::vector<BestMove> merged;
    // Results are joined in chunk order, not in order of finishing, so thread timing does not
    // change the list.
    for (auto& search : searches) {
        const auto scored = search.get();
        merged.insert(merged.end(), scored.begin(), scored.end());
    }
    std::cout << "resultList.Count: " << merged.size() << '\n';
    return Choose(std::move(merged));
}

std::vector<BestMove> PieceCapturingPlayEngine::ScoreMoves(const Board& board, Moves moves,
                                                           std::mt19937& random) const {
    std::vector<BestMove> scored;
    for (const auto& move : moves) {
        int value = Evaluate(move, board, Depth, random);
        // A mate that takes longer must not be drawn in place of a mate at once.
        if (value == BoardEvaluator::GetMaxEval(Color()) && !board.Clone().move(move).IsCheckMate()) {
            // One point more than the threshold puts the slower mate just outside the window of an
            // immediate one. Advantage gives the sign: the score drops for White and rises for
            // Black.
            value -= Advantage(Color(), CHOICE_THRESHOLD + 1);
        }
        scored.push_back({move, value});
    }
    return scored;
}

int PieceCapturingPlayEngine::Evaluate(const std::string& move, const Board& board, int depth,
                                       std::mt19937& random) const {
    Board after = board.Clone();
    after.move(move);
    // The mating side is the one to move before the move, so it is read from `board`, not from
    // `after`.
    if (after.IsCheckMate()) return BoardEvaluator::GetMaxEval(board.getFlags().SideToMove);
    if (depth <= 0 || !IsRunning()) return BoardEvaluator::Evaluate(after);
    return EvaluateReplies(after, depth - 1, random);
}

int PieceCapturingPlayEngine::EvaluateReplies(const Board& board, int depth, std::mt19937& random) const {
    const auto replier = board.getFlags().SideToMove;
    std::optional<BestMove> bestCapture;
    std::vector<std::string> quietReplies;
    for (auto& reply : board.getAllValidMoves(replier)) {
        if (board.IsCapture(reply)) {
            bestCapture = GetBest(bestCapture, {reply, Evaluate(reply, board, depth, random)}, replier);
        } else {
            quietReplies.push_back(std::move(reply));
        }
    }
    if (bestCapture) {
        // Positive when the best capture leaves the replier worse off: if White stands at 0 and
        // the capture leads to -800, the loss is 800; for Black a change from 0 to 800 gives the
        // same.
        const int loss = Advantage(replier, BoardEvaluator::Evaluate(board) - bestCapture->Value);
        // With no quiet reply the capture is forced, however much it loses.
        if (loss <= TOLERATED_LOSS || quietReplies.empty()) return bestCapture->Value;
    }
    return GetRandom(board, quietReplies, random).Value;
}

std::string PieceCapturingPlayEngine::Choose(std::vector<BestMove> moves) const {
    // A stable sort keeps equal moves in their given order, so the same seed draws the same move.
    std::stable_sort(moves.begin(), moves.end(), [this](const BestMove& first, const BestMove& second) {
        return Advantage(Color(), first.Value) > Advantage(Color(), second.Value);
    });
    return GetRandom(moves, CHOICE_THRESHOLD);
}

std::string PieceCapturingPlayEngine::GetRandom(const std::vector<BestMove>& moves, int threshold) const {
    std::cout << "GetRandom: moves.Count: " << moves.size() << '\n';
    const int bestValue = moves.at(0).Value;
    std::size_t candidates = 0;
    for (const BestMove& move : moves) {
        // Relies on the moves being sorted best first: with a threshold of 50, scores of 300, 290
        // and 100 leave two candidates. The first always counts for a threshold of 0 or more, so
        // Draw does not divide by 0.
        if (std::abs(move.Value - bestValue) > threshold) break;
        std::cout << "Move: " << move.Move << " value: " << move.Value << '\n';
        ++candidates;
    }
    return moves[Draw(Random(), candidates)].Move;
}

BestMove PieceCapturingPlayEngine::GetRandom(const Board& board, Moves moves, std::mt19937& random) {
    // Reached when the replier has no move at all; as Evaluate has already dealt with mate, this
    // is stalemate and scores 0.
    if (moves.empty()) return {};
    const std::string& move = moves[Draw(random, moves.size())];
    return {move, BoardEvaluator::Evaluate(board.Clone().move(move))};
}

BestMove PieceCapturingPlayEngine::GetBest(const std::optional<BestMove>& previous, const BestMove& candidate,
                                           ChessEngine::Color side) {
    // On a tie the earlier capture stays.
    return previous && Advantage(side, previous->Value) >= Advantage(side, candidate.Value) ? *previous : candidate;
}

int PieceCapturingPlayEngine::Advantage(ChessEngine::Color side, int score) {
    return side == ChessEngine::Color::White ? score : -score;
}

}  // namespace ChessEngine
