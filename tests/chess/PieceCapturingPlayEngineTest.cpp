/*
 * Tests an engine that plays Black with a search depth of 2. The fixture shares one seeded
 * generator with the engine and captures the console, so that the log can be compared as text.
 * Fixed positions check the choice of moves, a direct call checks the multi-threaded search, and a
 * long series against a random White checks legality and mates.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "chess/players/PieceCapturingPlayEngine.h"
#include "chess/players/RandomPlayEngine.h"

namespace ChessEngine {
namespace {

class PieceCapturingPlayEngineTest : public testing::Test {
protected:
    using Answers = std::set<std::string>;

    PieceCapturingPlayEngineTest() { black.Depth = 2; }

    /// Everything that Black answers when it is asked often.
    Answers AnswersTo(std::string_view fen) {
        Answers answers;
        // The sets are compared whole, so a single poor answer in 60 fails the case, and so does
        // an equally good move that never turns up.
        for (int round = 0; round < 60; ++round) answers.insert(black.Play(Board(fen)));
        return answers;
    }

    // Must be declared before the engine: members are built in this order, and the engine's
    // construction already writes the "Processors" line that ReportsItsCandidates expects. The
    // generator has to precede the engine too.
    ConsoleCapture console;
    std::mt19937 random{7};
    PieceCapturingPlayEngine black{Color::Black, random};
};

TEST_F(PieceCapturingPlayEngineTest, ChoosesAmongTheBestMovesOnly) {
    struct Case {
        std::string_view what, fen;
        Answers answers;
    };
    const Case cases[] = {
        {"a free queen", "rnbqkb1r/pppp1ppp/5n2/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq -", {"nf6h5"}},
        {"mate before a queen", "3r2k1/Q4ppp/2n5/8/8/8/5PPP/6K1 b - -", {"rd8d1"}},
        {"either mate", "2rr2k1/8/8/8/8/8/5PPP/6K1 b - -", {"rc8c1", "rd8d1"}},
        {"mate at once, not by way of an exchange", "6k1/2q5/8/r6P/8/8/4n1PP/7K b - -", {"ra5a1", "qc7c1"}},
        {"the unguarded knight, not the guarded one", "7k/8/8/N2q4/8/3N4/2P5/6K1 b - -", {"qd5a5"}},
        {"mated", "R5k1/5ppp/8/8/8/8/8/6K1 b - -", {"Resign"}},
        {"stalemated", "k7/2Q5/8/8/8/8/8/6K1 b - -", {"Stalemate"}},
        {"not its turn", Board::START_FEN, {"Stalemate"}},
    };
    for (const Case& test : cases) EXPECT_EQ(AnswersTo(test.fen), test.answers) << test.what;
}

TEST_F(PieceCapturingPlayEngineTest, ReportsItsCandidates) {
    EXPECT_EQ(console.Take(), "Processors: " + std::to_string(black.Processors) + "\n");
    black.Play(Board("k7/1Q6/8/8/8/8/7P/7K b - -"));
    EXPECT_EQ(console.Take(), "GetRandom: moves.Count: 1\nMove: ka8b7 value: 100\n");
    EXPECT_FALSE(black.IsRunning());
}

TEST_F(PieceCapturingPlayEngineTest, ParallelSearchCoversEveryMoveAndStopMakesItShallow) {
    // The rook on d3 is bait: the queen can take it, but the pawn on c2 takes back.
    const Board board("k7/7p/8/3q2P1/2P5/3R4/2P5/K7 b - -");
    const auto moves = board.getAllValidMoves(Color::Black);
    black.Processors = 4;
    // Raised by hand because the search is called without Play. After Stop the same call falls for
    // the rook.
    black.SetIsRunning(true);
    EXPECT_NE(black.GetNextMoveMultiThreaded(board, moves), "qd5d3");
    EXPECT_NE(console.Take().find("resultList.Count: " + std::to_string(moves.size()) + "\n"), std::string::npos);
    black.Stop();
    EXPECT_EQ(black.GetNextMoveMultiThreaded(board, moves), "qd5d3");
}

TEST_F(PieceCapturingPlayEngineTest, PlaysOnlyLegalMovesAndMissesNoMateAgainstARandomOpponent) {
    constexpr int GAMES = 200;
    constexpr int MOVES_A_GAME = 40;
    RandomPlayEngine white(Color::White, random);
    int wins = 0;
    for (int game = 0; game < GAMES; ++game) {
        Board board(Board::START_FEN);
        // White's move is played inside the condition, and the body runs only if it is Black's
        // turn afterwards.
        for (int turn = 0; turn < MOVES_A_GAME && board.move(white.Play(board)).IsMyTurn(Color::Black); ++turn) {
            const auto legal = board.getAllValidMoves(Color::Black);
            if (legal.empty()) break;
            const auto mates = [&](const std::string& move) { return board.Clone().move(move).IsCheckMate(); };
            const std::string answer = black.Play(board);
            ASSERT_NE(std::find(legal.begin(), legal.end(), answer), legal.end()) << board.GetFen();
            // The answer must mate exactly when some legal move does. The lambda tries moves on a
            // clone, so the board itself is unchanged until the answer is played below.
            ASSERT_EQ(mates(answer), std::any_of(legal.begin(), legal.end(), mates)) << board.GetFen();
            wins += board.move(answer).IsCheckMate();
        }
        console.Take();
    }
    EXPECT_GT(wins, GAMES / 2);
}

}  // namespace
}  // namespace ChessEngine
