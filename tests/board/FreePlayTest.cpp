/*
 * Plays freely against the computer, from the first move to mate, stalemate and promotion. After
 * moves the drawn pieces are compared with the board that knows the rules, since the two are kept
 * separately and could drift apart. The positions in the shorter tests leave the computer little
 * or no choice, so its answer can be foretold.
 */
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "board/BoardSceneTest.h"
#include "chess/Board.h"
#include "chess/Color.h"
#include "chess/moves/MoveString.h"
#include "runtime/scene/World.h"
#include "support/ChessPlayer.h"

namespace quillaby {
namespace {

using FreePlayTest = BoardSceneTest;

// White plays at random until mated.
TEST_F(FreePlayTest, AWholeGameIsPlayedToMate) {
    game.Launch("BoardScene");
    Game::Instance().GetGameData().MoveSpeed = 0;
    const ChessEngine::Board& board = game.Board().board;
    // A fixed seed, so the dice fall the same way in each run and the same game is chosen.
    std::mt19937 dice(3);

    while (!board.IsCheckMate()) {
        ASSERT_EQ(game.DrawnBoard(), game.RulesBoard());
        const auto legal = board.getAllValidMoves(ChessEngine::Color::White);
        // Without a legal move White would be stalemated, and the loop could never reach its mate.
        ASSERT_FALSE(legal.empty());
        const std::string& move = legal[dice() % legal.size()];
        game.hand = dice() % 2 ? ChessPlayer::Hand::Taps : ChessPlayer::Hand::Drags;
        // The rules list a promotion without the piece, so a pawn move to the last rank gets a Q
        // added to say which one to tap.
        game.Play(ChessEngine::MoveString::ReachesLastRank(move) ? move + 'Q' : move);
        game.WaitForRest();
    }
    EXPECT_TRUE(game.Sees("pieces/classic/wk_mated"));

    game.Tap("Reset");
    EXPECT_EQ(game.Board().GenerateFen(), ChessEngine::Board::START_FEN);
    // A reset must not leave the old opponent behind next to a new one.
    EXPECT_EQ(World::Instance().FindAll<Computer::Player>().size(), 1U);
}

// A draw is no success: it has words and a sound of its own.
TEST_F(FreePlayTest, AComputerWithoutAMoveEndsTheGameWithADialog) {
    const std::vector<std::string> praise{"Well done!", "Wonderful!", "Great thinking!", "You did it!"};
    const std::vector<std::string> draw{"Nobody wins", "The king is stuck", "leave the king a square"};
    struct Case {
        const char *move, *headline;
        const std::vector<std::string>& words;
        bool drawn;
    };
    // With the king on f7, the queen on g8 is protected and gives mate. On g6 she gives no check
    // but takes g8, g7 and h7 from the king on h8, so it is stalemate.
    const Case cases[] = {{"Qg1g8", "You win!", praise, false}, {"Qg1g6", "Stalemate!", draw, true}};
    const auto readsAny = [this](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [this](const std::string& line) { return game.Reads(line); });
    };
    for (const Case& test : cases) {
        LaunchFreePlay("7k/5K2/8/8/8/8/8/6Q1 w - - 0 1");
        game.Play(test.move);
        const std::string end = game.DrawnBoard();
        game.WaitUntil(
            test.headline, [&] { return game.Reads(test.headline); }, 4s);
        game.Wait(1s);
        EXPECT_TRUE(readsAny(test.words)) << test.move;
        // Checked in both directions: a win shows praise, and a draw must show none.
        EXPECT_EQ(readsAny(praise), !test.drawn) << test.move;
        EXPECT_EQ(game.Heard("GameDraw"), test.drawn) << test.move;
        // Together with the second above, the headline has now stood for at least 4.5 seconds. One
        // more second and it has to be gone, with the final position untouched.
        game.Wait(3.5s);
        EXPECT_TRUE(game.Reads(test.headline));
        game.Wait(1s);
        EXPECT_FALSE(game.Reads(test.headline));
        EXPECT_EQ(game.DrawnBoard(), end);
    }
}

TEST_F(FreePlayTest, TheComputersPawnBecomesAQueen) {
    // Black has nothing but the pawn on a2, so the step to a1 is forced and only the choice of
    // piece is open.
    LaunchFreePlay("8/8/8/8/8/8/p6P/8 w - - 0 1");
    game.Play("Ph2h3");
    game.WaitForRest();
    EXPECT_EQ(game.DrawnBoard(), "8/8/8/8/8/7P/8/q7");
    EXPECT_EQ(game.RulesBoard(), game.DrawnBoard());
}

TEST_F(FreePlayTest, ACapturedQueenThatReturnsByPromotionIsAnOrdinaryPiece) {
    LaunchFreePlay("8/P7/8/8/8/2p5/8/1Q6 w - - 0 1");
    // Offers the queen to the pawn on c3. Once she lies in the case, the promotion on a8 brings a
    // queen back.
    game.Play("Qb1b2");
    game.WaitForRest();
    ASSERT_EQ(CountInCase("CaseLeft/queen"), 1);
    game.Play("Pa7a8Q");
    int moves = 0;
    // Subscribed after the promotion, so what is counted is the move of the returned queen. A
    // total of 1 means that it was played and reported once.
    game.Board().MovePlayed.Subscribe(game.Board(), [&moves] { ++moves; });
    game.Play("Qa8h8");
    EXPECT_EQ(game.DrawnBoard(), "7Q/8/8/8/8/8/8/1q6");
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(game.Sees("board/mark/impact"));
}

}  // namespace
}  // namespace quillaby
