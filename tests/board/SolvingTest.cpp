/*
 * Plays whole puzzles on the board scene and checks the outcome on screen, in the rules and in the
 * puzzle's status. A test launches a position with its solution, plays moves through the simulated
 * player, waits for the verdict or for the board to come to rest, and then reads the result. The
 * fixture's constructor sets the hand before a launch; the TEST_F tests at the end take no such
 * parameter and run once.
 */
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "progress/coins/CoinScript.h"
#include "puzzles/BoardSetupPuzzle.h"
#include "runtime/scene/World.h"
#include "support/ChessPlayer.h"

namespace quillaby {
namespace {

using Hand = ChessPlayer::Hand;

/// Every test runs once by dragging and once by pairs of taps.
class SolvingTest : public BoardSceneTest, public testing::WithParamInterface<Hand> {
protected:
    SolvingTest() { game.hand = GetParam(); }

    // The verdict alone is too early for reading the board, as the mover may still be busy with a
    // piece.
    void WaitForVerdict() {
        game.WaitUntil("the verdict", [&] { return game.Board().judge.HasDecided() && !game.Board().mover.IsBusy(); });
    }
};

INSTANTIATE_TEST_SUITE_P(, SolvingTest, testing::Values(Hand::Drags, Hand::Taps),
                         [](const auto& hand) { return hand.param == Hand::Drags ? "Drags" : "Taps"; });

TEST_P(SolvingTest, EveryKindOfMoveIsDrawnAsTheRulesPlayItAndLeadsToTheNextPuzzle) {
    // The solution holds both sides' moves, while moves holds just the player's. In "Nd5c7 ke8d7
    // Nc7a8" the king's move is the game's reply; in "Rd1d6 - Rd6g6" the dash stands where a reply
    // would be.
    const struct {
        const char* fen;
        const char* solution;
        std::vector<const char*> moves;
        const char* end;
    } cases[] = {
        {"8/8/3p4/8/8/8/8/3R4 w - -", "Rd1d6", {"Rd1d6"}, "8/8/3R4/8/8/8/8/8"},
        {"8/8/3p2p1/8/8/8/8/3R4 w - -", "Rd1d6 - Rd6g6", {"Rd1d6", "Rd6g6"}, "8/8/6R1/8/8/8/8/8"},
        {"r3k3/8/8/3N4/8/8/8/4K3 w - -", "Nd5c7 ke8d7 Nc7a8", {"Nd5c7", "Nc7a8"}, "N7/3k4/8/8/8/8/8/4K3"},
        {"3r4/4P3/8/8/8/8/8/8 w - -", "Pe7d8N", {"Pe7d8N"}, "3N4/8/8/8/8/8/8/8"},
        {"8/8/8/8/8/8/7p/R7 w - -", "Ra1b1 ph2h1q Rb1h1", {"Ra1b1", "Rb1h1"}, "8/8/8/8/8/8/8/7R"},
        {"4k3/8/8/8/8/8/8/4K2R w K -", "Ke1g1", {"Ke1g1"}, "4k3/8/8/8/8/8/8/5RK1"},
        {"4k3/8/8/8/8/8/1b6/R3K3 w Q -", "Ke1d2 bb2a1 Kd2c1", {"Ke1d2", "Kd2c1"}, "4k3/8/8/8/8/8/8/b1K5"},
        {"8/8/8/3pP3/8/8/8/8 w - d6", "Pe5d6", {"Pe5d6"}, "8/8/3P4/8/8/8/8/8"},
        {"3r2k1/8/8/8/8/8/5PPP/6K1 b - -", "rd8d1", {"rd8d1"}, "6k1/8/8/8/8/8/5PPP/3r2K1"},
        {"8/8/8/8/8/8/p7/8 b - -", "pa2a1r", {"pa2a1r"}, "8/8/8/8/8/8/8/r7"},
    };
    for (const auto& puzzle : cases) {
        SCOPED_TRACE(puzzle.solution);
        Launch(puzzle.fen, puzzle.solution);
        // The spaces keep a bishop in the placement, as in "1b6", from being taken for the side to
        // move.
        const bool blackPlays = std::string_view(puzzle.fen).find(" b ") != std::string_view::npos;
        EXPECT_EQ(game.CenterOf("a1").y > 0, blackPlays);

        for (const char* move : puzzle.moves) game.Play(move);
        WaitForVerdict();
        // The pieces on screen, the rules and the generated FEN are read separately, because one
        // of them could miss a side effect such as the rook's jump in castling.
        EXPECT_EQ(game.DrawnBoard(), puzzle.end);
        EXPECT_EQ(game.RulesBoard(), puzzle.end);
        EXPECT_EQ(FenGenerator::GenerateFEN(game.Board()), puzzle.end);
        EXPECT_EQ(first->Status.bestRate, 100);

        game.WaitForRest();
        EXPECT_EQ(game.DrawnBoard(), SECOND_BOARD);
    }
}

TEST_P(SolvingTest, AWrongMoveIsTakenBackToTheLastGoodPositionAndLowersTheReward) {
    Launch("r3k3/8/8/3N4/8/8/8/4K3 w - -", "Nd5c7 ke8d7 Nc7a8");
    game.Step(5);
    EXPECT_TRUE(game.Reads("+50"));
    game.Play("Nd5c7");
    // The solution wants Nc7a8 here. The board goes back by this one move, to the position after
    // ke8d7, and not to the start of the puzzle.
    game.Play("Nc7b5");
    WaitForVerdict();
    game.Wait(1s);
    EXPECT_TRUE(game.Heard("Failure"));
    EXPECT_TRUE(game.Sees("board/banner/try_again"));

    game.WaitForRest();
    game.Step(5);
    EXPECT_EQ(game.DrawnBoard(), "r7/2Nk4/8/8/8/8/8/4K3");
    EXPECT_TRUE(game.Reads("+40"));
    game.SolvePuzzle();
    // One mistake takes the reward from 50 to 40 and the rate from 100 to 80.
    EXPECT_EQ(first->Status.bestRate, 80);
}

TEST_P(SolvingTest, ARefutedTryIsAnsweredAndThePuzzleStartsAgain) {
    // The brackets hold a wrong try and its answer. After Rd1d6 the first puzzle replies pc7d6 and
    // takes the rook; the second has a dash, so the rook stays on d6 until the puzzle starts
    // again.
    const std::pair<const char*, const char*> cases[] = {{"Rd1h1[Rd1d6 pc7d6]", "8/8/3p4/8/8/8/8/7p"},
                                                         {"Rd1h1[Rd1d6 -]", "8/2p5/3R4/8/8/8/8/7p"}};
    for (const auto& [solution, refuted] : cases) {
        SCOPED_TRACE(solution);
        Launch("8/2p5/3p4/8/8/8/8/3R3p w - -", solution);
        game.Play("Rd1d6");
        WaitForVerdict();
        game.Wait(1s);
        EXPECT_EQ(game.DrawnBoard(), refuted);
        EXPECT_TRUE(game.Sees("board/banner/try_again"));

        game.WaitForRest();
        EXPECT_EQ(game.DrawnBoard(), "8/2p5/3p4/8/8/8/8/3R3p");
        EXPECT_EQ(first->Status.Attempts, 1);
    }
}

TEST_P(SolvingTest, ABoardThatHasBeenSetUpIsSolvedOnce) {
    Launch(std::make_unique<BoardSetupPuzzle>(FIRST, "r7/8/8/8/3RN3/8/8/8 w - -", "r7/8/8/8/8/8/8/RN6"));
    game.Play("Rd4a8");
    EXPECT_EQ(game.DrawnBoard(), "r7/8/8/8/3RN3/8/8/8");
    // The flip comes between the two placements and must keep the half-finished set-up.
    game.Play("Rd4a1");
    game.Tap("Flip");
    game.WaitForRest();
    EXPECT_EQ(game.DrawnBoard(), "r7/8/8/8/4N3/8/8/R7");

    game.Play("Ne4b1");
    // Moving the knight off b1 and back reaches the goal position again, which must not count as a
    // second attempt.
    game.Drag("b1", "b2");
    game.Drag("b2", "b1");
    game.Wait(4s);
    EXPECT_EQ(first->Status.Attempts, 1);
    EXPECT_EQ(game.CurrentPuzzle().Id, SECOND);
}

TEST_F(BoardSceneTest, InASetUpADragOntoOnesOwnPieceSwapsTheTwo) {
    Launch(std::make_unique<BoardSetupPuzzle>(FIRST, "8/8/8/8/8/8/8/NRB5 w - -", "8/8/8/8/8/8/8/RNB5"));
    game.Tap("HintButton");
    EXPECT_EQ(LitSquares(), "a1");
    game.Drag("a1", "b1");
    EXPECT_EQ(game.DrawnBoard(), "8/8/8/8/8/8/8/RNB5");
    EXPECT_TRUE(first->Status.IsCompleted());
}

TEST_F(BoardSceneTest, AWobblingTapSelectsAndARefusedTargetKeepsTheSelection) {
    Launch("8/8/8/8/8/1p6/8/N6K w - -", "Na1b3");
    // The pointer moves by less than half a square and ends on a1, so this counts as a tap, and
    // the knight's targets light up.
    game.Drag(game.CenterOf("a1"), game.CenterOf("a1") + Vec2{0.3F, 0.2F});
    EXPECT_EQ(LitSquares(), "b3c2");
    game.TapSquare("h1");
    EXPECT_EQ(LitSquares(), "g1g2h2");
    // The knight is taken up again and dropped left of the board. No knight's move leads from a1
    // to e5, yet the selection survives that tap, which is why the tap on b3 below plays Na1b3.
    game.Drag(game.CenterOf("a1"), {-6, 1});
    game.TapSquare("e5");
    EXPECT_EQ(game.DrawnBoard(), "8/8/8/8/8/1p6/8/N6K");

    game.TapSquare("b3");
    game.Wait(2s);
    EXPECT_EQ(first->Status.bestRate, 100);
    EXPECT_EQ(LitSquares(), "");
}

TEST_F(BoardSceneTest, AMateIsShownForTwoSecondsAndCelebratedForThree) {
    Launch("6k1/5ppp/8/8/8/8/8/3R2K1 w - -", "Rd1d8");
    game.Play("Rd1d8");
    // The waits add up to 1.9, 3.1, 4.9 and 5.1 seconds, which brackets both limits: the mate ends
    // at 2 and the celebration 3 seconds later, at 5.
    game.Wait(1.9s);
    EXPECT_TRUE(game.Sees("pieces/classic/bk_mated"));
    EXPECT_THAT(Arrows(), testing::ElementsAre("d8g8"));
    EXPECT_FALSE(first->Status.IsCompleted());

    game.Wait(1.2s);
    EXPECT_TRUE(game.Heard("Success"));
    EXPECT_TRUE(game.Sees("board/banner/success"));
    EXPECT_EQ(World::Instance().FindAll<CoinScript>().size(), 10U);
    game.Wait(1.8s);
    EXPECT_EQ(game.CurrentPuzzle().Id, FIRST);
    game.Wait(0.2s);
    EXPECT_EQ(game.CurrentPuzzle().Id, SECOND);
    EXPECT_FALSE(game.Sees("board/banner/success"));
}

TEST_F(BoardSceneTest, ALessonRunsBackAndForthAndEndsInTheCity) {
    Launch("8/8/3p4/8/8/8/8/3R4 w - -", "Rd1d6");
    game.TapSquare("d1");
    game.Tap("Previous");
    EXPECT_NE(LitSquares(), "") << "there is no puzzle before the first, so nothing happens";
    EXPECT_FALSE(game.CanTap("Back"));

    game.SolvePuzzle();
    game.SolvePuzzle();
    game.Tap("Previous");
    game.Tap("Previous");
    EXPECT_EQ(game.CurrentPuzzle().Id, FIRST);
    game.SolvePuzzle();
    EXPECT_EQ(game.CurrentPuzzle().Id, "third") << "the second is solved already";
    game.SolvePuzzle();
    EXPECT_EQ(game.SceneName(), "Main");
}

}  // namespace
}  // namespace quillaby
