#include <array>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "board/captures/PieceCase.h"
#include "board/squares/SquareManager.h"
#include "runtime/base/Event.h"
#include "runtime/base/Geometry.h"
#include "support/ChessPlayer.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {
namespace {

/// What an impatient child does to the board while it is busy.
class InterruptionTest : public BoardSceneTest {
protected:
    /// The ways in which the board is rebuilt under a move.
    std::vector<Action> Rebuilds() {
        return {[this] { game.Board().FlipBoard(); }, [] { ThemeManager::getInstance().ApplyPieces("Egypt1"); },
                [] { ThemeManager::getInstance().ApplySquares("Dark"); }};
    }
};

TEST_F(InterruptionTest, TheOpponentsPiecesAreNeverTheChildsToMove) {
    Launch("r3k3/8/8/3N4/8/8/8/4K3 w - -", "Nd5c7 ke8d7 Nc7a8");
    game.Play("Nd5c7");
    game.TapSquare("e8");
    game.TapSquare("f8");
    game.Drag("e8", "f7");
    game.Drag("c7", "a8");
    EXPECT_EQ(game.DrawnBoard(), "r3k3/2N5/8/8/8/8/8/4K3");
    game.Play("Nc7a8");
    game.WaitForRest();
    EXPECT_EQ(first->Status.Attempts, 1);
}

TEST_F(InterruptionTest, NothingMovesBetweenARefutationAndTheRestart) {
    Launch("8/2p5/3p4/8/8/8/8/R2R3p w - -", "Rd1h1[Rd1d6 pc7d6]");
    game.Play("Rd1d6");
    game.Wait(2.5s);
    game.Drag("a1", "h1");
    game.WaitForRest();
    EXPECT_EQ(first->Status.Attempts, 1);
}

TEST_F(InterruptionTest, ARebuildAtAnyMomentLeavesTheMoveCompleteAndJudgedOnce) {
    game.hand = ChessPlayer::Hand::Taps;
    for (const Action& rebuild : Rebuilds()) {
        // The child's glide and capture, then the reply's.
        for (const auto delay : {0.1s, 0.7s, 1.3s, 1.9s}) {
            SCOPED_TRACE(delay.count());
            Launch("8/2p5/3p4/8/8/8/8/3R2B1 w - -", "Rd1d6 pc7d6 Bg1h2");
            game.Play("Rd1d6");
            game.Wait(delay);
            rebuild();
            game.WaitForRest();
            EXPECT_EQ(game.DrawnBoard(), "8/8/3p4/8/8/8/8/6B1");
            EXPECT_EQ(CountInCase("CaseLeft/pawns") + CountInCase("CaseRight/pawns"), 1);
            EXPECT_EQ(CountInCase(SquareManager::isFlipped() ? "CaseRight/rooks" : "CaseLeft/rooks"), 1);
            game.Play("Bg1h2");
            game.WaitForRest();
            EXPECT_EQ(first->Status.bestRate, 100);
        }
    }
}

TEST_F(InterruptionTest, ThePaletteBlocksAllElseAndOutlivesARebuild) {
    for (const Action& rebuild : Rebuilds()) {
        Launch("3r4/4P3/8/8/8/8/8/8 w - -", "Pe7d8N");
        game.Play("Pe7d8");
        game.Wait(1s);
        for (const char* covered : {"Flip", "Reset", "City", "WalletButton", "a1"}) EXPECT_FALSE(game.CanTap(covered));
        rebuild();
        game.Wait(0.5s);
        EXPECT_EQ(game.DrawnBoard(), "3P4/8/8/8/8/8/8/8");

        game.Tap("PromotionPalette/N");
        EXPECT_EQ(game.DrawnBoard(), "3N4/8/8/8/8/8/8/8");
        EXPECT_EQ(game.Find("PromotionPalette"), nullptr);
        EXPECT_EQ(first->Status.Attempts, 1);
    }
}

TEST_F(InterruptionTest, AResetEndsWhateverWasPending) {
    game.hand = ChessPlayer::Hand::Taps;
    // The glide, the capture, the check, and the reply.
    for (const auto delay : {0.1s, 0.7s, 2.0s, 3.2s}) {
        Launch("r3k3/2p5/8/3N4/8/8/8/4K3 w - -", "Nd5c7 ke8d7 Nc7a8");
        game.Play("Nd5c7");
        game.Wait(delay);
        game.Tap("Reset");
        game.Wait(4s);
        EXPECT_EQ(game.DrawnBoard(), "r3k3/2p5/8/3N4/8/8/8/4K3");
        EXPECT_EQ(CountInCase("CaseRight/pawns"), 0);
        EXPECT_FALSE(game.Object("CaseRight").Get<PieceCase>().IsOpen());
        game.SolvePuzzle();
        EXPECT_EQ(first->Status.bestRate, 100);
    }
}

TEST_F(InterruptionTest, AFreeGameSurvivesAChildWhoTapsEverything) {
    std::mt19937 dice(7);
    const auto anywhere = [&dice] {
        return Vec2{static_cast<float>(dice() % 1100) / 100 - 5.5F, static_cast<float>(dice() % 520) / 100 - 2.6F};
    };
    const std::array<Action, 3> rebuilds{[this] { game.Board().FlipBoard(); },
                                         [] { ThemeManager::getInstance().ApplyPieces("EgyptTorso"); },
                                         [] { ThemeManager::getInstance().ApplyTheme(); }};
    const char* const position = "r3k2r/1P3ppp/2n5/3pP3/8/2N5/1p3PPP/R3K2R w KQkq d6 0 1";
    LaunchFreePlay(position);
    int moves = 0;
    game.Board().MovePlayed.Subscribe(game.Board(), [&moves] { ++moves; });

    for (int prank = 0; prank < 1200; ++prank) {
        const auto legal = game.Board().board.getAllValidMoves(game.Board().board.getFlags().SideToMove);
        const auto roll = dice() % 100;
        if (roll < 40 && !legal.empty()) {
            const std::string& move = legal[dice() % legal.size()];
            const std::string from = move.substr(1, 2);
            const std::string to = move.substr(3);
            roll < 20 ? game.Drag(from.c_str(), to.c_str()) : (game.TapSquare(from), game.TapSquare(to));
        } else if (roll < 92) {
            roll % 2 ? game.TapAt(anywhere()) : game.Drag(anywhere(), anywhere());
        } else {
            roll < 99 ? rebuilds[roll % 3]() : game.Board().NewGame(position);
        }
        game.Step(static_cast<int>(dice() % 12));
        if (!game.IsAtRest()) continue;
        ASSERT_EQ(game.DrawnBoard(), game.RulesBoard()) << "after prank " << prank;
    }
    EXPECT_GT(moves, 30);
}

}  // namespace
}  // namespace quillaby
