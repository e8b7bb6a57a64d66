/*
 * Disturbs the board while it is busy, with taps, drags, flips, theme changes and resets, and
 * checks that it comes to rest in a correct state. The first tests aim at one moment each, reached
 * by a wait or by watching the mover, and look at the position, the cases and the count of
 * attempts. The last two let seeded dice choose hundreds of pranks. There the drawn board is
 * compared with the rules only at rest, because the two may differ while a piece is in the air.
 */
#include <array>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "board/captures/PieceCase.h"
#include "board/play/HintButtonScript.h"
#include "board/squares/SquareManager.h"
#include "puzzles/BoardSetupPuzzle.h"
#include "puzzles/play/FenGenerator.h"
#include "puzzles/solution/Move.h"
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
        // All three make the board draw its pieces or squares anew, which replaces or moves what a
        // running animation is working on.
        return {[this] { game.Board().FlipBoard(); }, [] { ThemeManager::getInstance().ApplyPieces("Egypt1"); },
                [] { ThemeManager::getInstance().ApplySquares("Dark"); }};
    }
};

TEST_F(InterruptionTest, TheOpponentsPiecesAreNeverTheChildsToMove) {
    Launch("r3k3/8/8/3N4/8/8/8/4K3 w - -", "Nd5c7 ke8d7 Nc7a8");
    game.Play("Nd5c7");
    // The reply has not been made yet. Neither touching the black king nor a move of the knight
    // ahead of its turn may change the position.
    game.TapSquare("e8");
    game.TapSquare("f8");
    game.Drag("e8", "f7");
    game.Drag("c7", "a8");
    EXPECT_EQ(game.DrawnBoard(), "r3k3/2N5/8/8/8/8/8/4K3");
    game.Play("Nc7a8");
    game.WaitForRest();
    // Had one of the early touches been taken for a move, it would have been judged as a further
    // attempt.
    EXPECT_EQ(first->Status.Attempts, 1);
}

TEST_F(InterruptionTest, NothingMovesBetweenARefutationAndTheRestart) {
    Launch("8/2p5/3p4/8/8/8/8/R2R3p w - -", "Rd1h1[Rd1d6 pc7d6]");
    game.Play("Rd1d6");
    game.Wait(2.5s);
    // The rook from d1 has been taken on d6, so the first rank is open from a1 to h1 and this drag
    // would be a possible move. It still must not count, as the wrong try has already been judged.
    game.Drag("a1", "h1");
    game.WaitForRest();
    EXPECT_EQ(first->Status.Attempts, 1);
}

TEST_F(InterruptionTest, ARebuildAtAnyMomentLeavesTheMoveCompleteAndJudgedOnce) {
    // With taps the piece glides to its square by itself, which gives the shortest delay something
    // to interrupt.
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
            // The rook took on d6 and was taken there by the pawn from c7. That one pawn is left,
            // with the bishop still on its square.
            EXPECT_EQ(game.DrawnBoard(), "8/8/3p4/8/8/8/8/6B1");
            // A flip swaps the cases, so the lost pawn may lie in either one. What matters is that
            // it lies there once, not twice and not at all.
            EXPECT_EQ(CountInCase("CaseLeft/pawns") + CountInCase("CaseRight/pawns"), 1);
            // The white rook belongs to the left case, or to the right one if this round's rebuild
            // was the flip.
            EXPECT_EQ(CountInCase(SquareManager::isFlipped() ? "CaseRight/rooks" : "CaseLeft/rooks"), 1);
            game.Play("Bg1h2");
            game.WaitForRest();
            EXPECT_EQ(first->Status.bestRate, 100);
        }
    }
}

// A tap lifts a piece over its neighbours, and it must come down again even when the tap does not count.
TEST_F(InterruptionTest, APieceTappedWhileTheBoardIsBusyIsPutDownAgain) {
    const char* const freePlay = "4k3/4p3/8/8/8/8/3P3P/4K3 w - - 0 1";
    const char* const puzzle = "8/8/8/8/8/8/p6P/R7 w - -";
    // Four ways to a busy board, each as a name and the steps that lead there. In both positions a
    // white pawn stands on h2 and takes no part in the moves.
    const std::pair<const char*, Action> moments[] = {{"the computer's wait",
                                                       [&] {
                                                           LaunchFreePlay(freePlay);
                                                           game.Play("Pd2d4");
                                                           game.Wait(0.3s);
                                                       }},
                                                      {"the computer's glide",
                                                       [&] {
                                                           LaunchFreePlay(freePlay);
                                                           game.Play("Pd2d4");
                                                           game.WaitUntil("the glide",
                                                                          [&] { return game.Board().mover.IsBusy(); });
                                                       }},
                                                      {"a result",
                                                       [&] {
                                                           Launch(puzzle, "Ra1a2");
                                                           game.Play("Ra1a2");
                                                           game.Wait(1s);
                                                       }},
                                                      {"a flip", [&] {
                                                           Launch(puzzle, "Ra1a2");
                                                           game.Tap("Flip");
                                                       }}};
    for (const auto& [moment, reach] : moments) {
        reach();
        // Held by reference to the object, so that the same pawn is looked at before and after the
        // tap.
        const Ref<SceneObject> pawn = game.Board().GetPiece("h2")->Object();
        const auto order = pawn->order;
        // Guards the test itself: if the moment were missed and the board already at rest, the tap
        // would rightly lift the pawn.
        ASSERT_FALSE(game.IsAtRest()) << moment;
        game.TapSquare("h2");
        EXPECT_EQ(pawn->order, order) << moment;
        EXPECT_EQ(pawn->localDepth, 0) << moment;
    }
}

TEST_F(InterruptionTest, APieceThatHasLandedStaysOverItsSquareUntilTheCapturedOneHasFlown) {
    // The rook on a2 can take the pawn on h2 along the open second rank.
    LaunchFreePlay("4k3/8/8/8/8/8/r6P/4K3 w - - 0 1");
    const Ref<SceneObject> rook = game.Board().GetPiece("a2")->Object();
    game.Play("Ke1f1");
    game.WaitUntil("the capture", [&] { return game.Board().capturePieceController.IsBusy(); });
    game.Wait(0.3s);
    // The rook has landed by now, but the captured pawn is still flying. Without this check the
    // tap might come too late to prove anything.
    ASSERT_TRUE(game.Board().capturePieceController.IsBusy());
    const Vec2 landed = rook->Position();
    game.TapAt(landed);
    EXPECT_EQ(rook->Position(), landed);
    game.WaitForRest();
    EXPECT_EQ(game.DrawnBoard(), "4k3/8/8/8/8/8/7r/5K2");
}

TEST_F(InterruptionTest, ThePaletteBlocksAllElseAndOutlivesARebuild) {
    for (const Action& rebuild : Rebuilds()) {
        Launch("3r4/4P3/8/8/8/8/8/8 w - -", "Pe7d8N");
        // Without a letter for the piece, the move stops at the open palette instead of choosing.
        game.Play("Pe7d8");
        game.Wait(1s);
        for (const char* covered : {"Flip", "Reset", "City", "WalletButton", "a1"}) EXPECT_FALSE(game.CanTap(covered));
        rebuild();
        game.Wait(0.5s);
        // Until the choice is made, the pawn itself stands on d8, and the rebuild has to draw it
        // there again.
        EXPECT_EQ(game.DrawnBoard(), "3P4/8/8/8/8/8/8/8");

        game.Tap("PromotionPalette/N");
        EXPECT_EQ(game.DrawnBoard(), "3N4/8/8/8/8/8/8/8");
        EXPECT_EQ(game.Find("PromotionPalette"), nullptr);
        // The move and the choice together are one attempt, even with a rebuild between them.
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
        // Longer than the longest of the delays, so a capture or reply that was still pending
        // would have shown itself by now.
        game.Wait(4s);
        EXPECT_EQ(game.DrawnBoard(), "r3k3/2p5/8/3N4/8/8/8/4K3");
        EXPECT_EQ(CountInCase("CaseRight/pawns"), 0);
        EXPECT_FALSE(game.Object("CaseRight").Get<PieceCase>().IsOpen());
        // The puzzle must be playable from the start again, and with the full rate.
        game.SolvePuzzle();
        EXPECT_EQ(first->Status.bestRate, 100);
    }
}

TEST_F(InterruptionTest, AFreeGameSurvivesAChildWhoTapsEverything) {
    std::mt19937 dice(7);
    const auto anywhere = [&dice] {
        // Hundredths of a unit: x runs from -5.5 to just under 5.5 and y from -2.6 to just under
        // 2.6, so a tap can also miss the board to the left or right.
        return Vec2{static_cast<float>(dice() % 1100) / 100 - 5.5F, static_cast<float>(dice() % 520) / 100 - 2.6F};
    };
    const std::array<Action, 3> rebuilds{[this] { game.Board().FlipBoard(); },
                                         [] { ThemeManager::getInstance().ApplyPieces("EgyptTorso"); },
                                         [] { ThemeManager::getInstance().ApplyTheme(); }};
    // Has castling on both sides, an en passant capture on d6 and pawns one step from promotion,
    // so the rarer moves are within reach from the start.
    const char* const position = "r3k2r/1P3ppp/2n5/3pP3/8/2N5/1p3PPP/R3K2R w KQkq d6 0 1";
    LaunchFreePlay(position);
    int moves = 0;
    game.Board().MovePlayed.Subscribe(game.Board(), [&moves] { ++moves; });

    for (int prank = 0; prank < 1200; ++prank) {
        // The side to move may be the computer's, so the child also tries to make the opponent's
        // moves.
        const auto legal = game.Board().board.getAllValidMoves(game.Board().board.getFlags().SideToMove);
        const auto roll = dice() % 100;
        // Out of 100 rolls, 40 try a legal move, half by drag and half by two taps, 52 touch
        // random places, 7 rebuild the board and one starts the position again. With no legal
        // move, the first 40 become random touches too.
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
        // Between 0 and 11 steps, so the next prank often falls into an unfinished move.
        game.Step(static_cast<int>(dice() % 12));
        if (!game.IsAtRest()) continue;
        ASSERT_EQ(game.DrawnBoard(), game.RulesBoard()) << "after prank " << prank;
    }
    // Makes sure that the pranks really led to moves. A board that ignored all input would pass
    // the comparisons as well.
    EXPECT_GT(moves, 30);
}

// Solves now and then, so that every kind of puzzle comes up, and the lesson is finished and begun again.
TEST_F(InterruptionTest, ALessonSurvivesAChildWhoTapsEverything) {
    // Five kinds of puzzle: promotion, castling, en passant, setting up a position, and one with
    // Black to play. A fresh lesson is built at each call, because the level takes ownership of
    // it.
    const auto lesson = [] {
        auto puzzles = std::make_unique<SubLevel>("Pranks");
        puzzles->AddPuzzle(
            std::make_unique<Puzzle>("promotion", "3r4/4P1k1/8/8/8/8/8/4K3 w - -", "Pe7d8N[Pe7e8Q rd8e8] kg7f6 Ke1e2"));
        puzzles->AddPuzzle(std::make_unique<Puzzle>("castling", "4k3/8/8/8/8/8/1b6/R3K2R w KQ -",
                                                    "Ke1g1[Ra1a8 ke8d7] bb2a1 Rf1f8[Rf1f7 -]"));
        puzzles->AddPuzzle(std::make_unique<Puzzle>("passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "Pe5d6 ke8d7 Ke1e2"));
        puzzles->AddPuzzle(
            std::make_unique<BoardSetupPuzzle>("setup", "8/8/8/8/3RN3/8/8/8 w - -", "8/8/8/8/8/8/8/RN6"));
        puzzles->AddPuzzle(std::make_unique<Puzzle>("black", "6k1/8/8/8/8/8/r4PPP/6K1 b - -", "ra2b2 Kg1f1 rb2b1"));
        return puzzles;
    };
    // Unlike in the fixture's Launch(), this stays set for the whole test, so each relaunch begins
    // with a new level.
    game.prepare = [&] {
        level.emplace("Pranks", 50).AddSubLevel(lesson());
        Game::Instance().CurrentLevel = &*level;
        Game::Instance().GameMode = GameMode::Solve;
    };
    std::mt19937 dice(11);
    const auto onTheBoard = [&dice] {
        return Vec2{static_cast<float>(dice() % 900) / 100 - 4.5F, static_cast<float>(dice() % 800) / 100 - 4};
    };
    const std::array<const char*, 5> buttons{"Flip", "Reset", "Previous", "HintButton", "PromotionPalette/Q"};
    int lessonsFinished = 0;
    game.Launch("BoardScene");
    for (int prank = 0; prank < 1500; ++prank) {
        // Leaving the board scene is taken as the end of the lesson. The game is ended before the
        // new launch, which destroys the level it was using.
        if (game.SceneName() != "BoardScene") {
            ++lessonsFinished;
            game.Kill();
            game.Launch("BoardScene");
        }
        const ChessEngine::Board& rules = game.Board().board;
        const auto legal = rules.getAllValidMoves(rules.getFlags().SideToMove);
        const Move* next =
            game.Board().puzzlePlayer ? HintButtonScript::GetNextPlayerMove(*game.Board().puzzlePlayer) : nullptr;
        const auto roll = dice() % 100;
        // Rolls whose condition fails fall through to the next branch that accepts them. A 3 on a
        // busy board, for example, is not used to solve but tries a random legal move, if there is
        // one.
        if (roll < 5 && game.IsAtRest()) {
            game.SolvePuzzle();
        } else if (roll < 25 && next && game.IsAtRest()) {
            game.Play(next->GetMove());
        } else if (roll < 50 && !legal.empty()) {
            const std::string& move = legal[dice() % legal.size()];
            roll < 38 ? game.Drag(move.substr(1, 2).c_str(), move.substr(3, 2).c_str())
                      : (game.TapSquare(move.substr(1, 2)), game.TapSquare(move.substr(3, 2)));
        } else if (roll < 85) {
            roll % 2 ? game.TapAt(onTheBoard()) : game.Drag(onTheBoard(), onTheBoard());
        } else if (const char* button = buttons[roll % buttons.size()]; game.CanTap(button)) {
            game.Tap(button);
        } else {
            ThemeManager::getInstance().ApplyPieces(roll % 2 ? "EgyptTorso" : "Classic1");
        }
        game.Step(static_cast<int>(dice() % 15));
        // Checked after each prank, even on a busy board. The positions can only be compared at
        // rest.
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty()) << "after prank " << prank;
        if (!game.IsAtRest()) continue;
        ASSERT_EQ(game.DrawnBoard(), game.RulesBoard()) << "after prank " << prank;
        // A third view of the position, generated from the board scene, has to agree with the
        // other two.
        ASSERT_EQ(FenGenerator::GenerateFEN(game.Board()), game.DrawnBoard()) << "after prank " << prank;
    }
    // At least one lesson has to be played to its end, or the change to another scene and the new
    // beginning would not have been tried.
    EXPECT_GE(lessonsFinished, 1);
}

}  // namespace
}  // namespace quillaby
