/*
 * Drives the puzzle player through `PuzzleTable`, which stands in for the board scene, and checks
 * verdicts, positions, hints and worth. `Show` resets a puzzle and takes its player; each `Play`
 * then makes a move, has it judged, and takes it back or lets the reply follow. The last test
 * needs no table and counts the pieces a scale puzzle offers.
 */
#include <gtest/gtest.h>

#include "puzzles/BoardSetupPuzzle.h"
#include "puzzles/PuzzleTable.h"
#include "puzzles/ScalePuzzle.h"
#include "runtime/base/PerRun.h"

namespace quillaby {
namespace {

class PuzzlePlayerTest : public testing::Test {
protected:
    using Notes = PuzzleTable::Notes;

    RunState run;
    PuzzleTable table;
    // The main line is g4, h5, gxh5. The bracket holds another second move, g5, which is refuted
    // by the capture from f6.
    Puzzle pawns{"P", "8/8/5p1p/8/8/6P1/P7/8 w - - 0 1", "Pg3g4 ph6h5 Pg4h5[Pg4g5 pf6g5]"};
};

TEST_F(PuzzlePlayerTest, ShowsArrowsThenTheHintAndClearsArrowsWithTheReply) {
    pawns.AddArrows({"g3g4", "h6h5:red"}).Hint = HintType::Pointer;
    table.Show(pawns);
    // Red arrows are noted as warnings. The pointer marks only the square from which the first
    // move starts.
    EXPECT_EQ(table.TakeShown(), (Notes{"arrow g3g4", "warning h6h5", "pointer g3"}));
    pawns.GetPlayer().GetCurrentMove()->ShowHint(table, HintType::Arrows);
    table.Play("Pg3g4");
    EXPECT_EQ(table.TakeShown(), (Notes{"arrow g3g4", "no arrows"}));
}

TEST_F(PuzzlePlayerTest, WrongMoveReturnsToTheLastGoodPositionAndLowersTheWorth) {
    table.Show(pawns);
    EXPECT_EQ(table.worth, 50);
    EXPECT_EQ(table.Play("Pa2a3"), MoveResult::Wrong);
    EXPECT_EQ(table.GenerateFen(), pawns.fen);
    // A wrong move costs a fifth of the full worth: 50 becomes 40.
    EXPECT_DOUBLE_EQ(table.worth, 40);

    EXPECT_EQ(table.Play("Pg3g4"), MoveResult::Correct);
    const std::string afterReply = table.GenerateFen();
    for (int tries = 0; tries < 5; ++tries) EXPECT_EQ(table.Play("Pa2a3"), MoveResult::Wrong);
    EXPECT_EQ(table.GenerateFen(), afterReply);
    // Six wrong moves at 10 each would pass below zero, so the worth stops at 0. The solving move
    // is the seventh attempt.
    EXPECT_EQ(table.worth, 0);
    EXPECT_EQ(table.Play("Pg4h5"), MoveResult::PuzzleSolved);
    EXPECT_EQ(pawns.Status.Attempts, 7);
}

TEST_F(PuzzlePlayerTest, RefutedTryIsAnsweredAndCostsAnAttempt) {
    table.Show(pawns);
    table.Play("Pg3g4");
    EXPECT_EQ(table.Play("Pg4g5"), MoveResult::WrongContinued);
    EXPECT_EQ(table.GenerateFen(), "8/8/8/6pp/8/8/P7/8 w - - 0 1");
    // The refutation calls back just as the good reply to the first move did.
    EXPECT_EQ(table.callbacks, 2);
    EXPECT_EQ(pawns.Status.Attempts, 1);
}

TEST_F(PuzzlePlayerTest, PassGivesTheChildAnotherMoveWithoutCallingBack) {
    Puzzle walk("W", "8/8/8/8/8/8/P7/8 w - - 0 1", "Pa2a3 - Pa3a4");
    table.Show(walk);
    EXPECT_EQ(table.Play("Pa2a3"), MoveResult::Correct);
    // The "-" hands the turn back to White. No move is made on the board, so nothing arrives that
    // could call back.
    EXPECT_TRUE(table.board.IsMyTurn(ChessEngine::Color::White));
    EXPECT_EQ(table.callbacks, 0);
    EXPECT_EQ(table.Play("Pa3a4"), MoveResult::PuzzleSolved);
}

TEST_F(PuzzlePlayerTest, ReplyThatArrivesAfterARestartIsForgotten) {
    table.repliesGlide = true;
    table.Show(pawns);
    table.Play("Pg3g4");
    table.Show(pawns);
    // `arrival` still holds the reply of the first showing. The second has reset the player, so
    // the late reply must not let the child go on.
    table.arrival();
    EXPECT_EQ(table.callbacks, 0);
}

TEST_F(PuzzlePlayerTest, BoardSetupFlashesTheFirstMissingSquareAndHasNoWrongStep) {
    BoardSetupPuzzle rooks("R", "r6r/8/8/8/3RR3/8/8/8 w - - 0 1", "r6r/8/8/8/8/8/8/R6R w - - 0 1");
    const auto carryRook = [&](int fromFile, int toFile) {
        // Files and ranks count from 0, so this carries a rook from the fourth rank to the first.
        // The board is edited directly, and the empty move has the pieces judged as they stand.
        table.board.removePiece(fromFile, 3);
        table.board.setPiece(toFile, 0, ChessEngine::IPiece('R'));
        return table.Play("");
    };
    table.Show(rooks);
    EXPECT_EQ(carryRook(3, 0), MoveResult::Correct);
    rooks.ShowHint(table);
    // a1 was flashed while both rooks were missing; after the first is placed, the hint goes to
    // h1.
    EXPECT_EQ(table.TakeShown(), (Notes{"flash a1", "no arrows", "flash h1"}));
    EXPECT_EQ(carryRook(4, 7), MoveResult::PuzzleSolved);
    EXPECT_EQ(rooks.Status.bestRate, 100);
}

TEST(ScalePuzzle, CountsTheBoxByKind) {
    const ScalePuzzle::Box blackSet{
        {"q", {1, "q"}}, {"r", {2, "r"}}, {"b", {2, "b"}}, {"n", {2, "n"}}, {"p", {8, "p"}}};
    for (const auto* text : {"all", "All black", " "})
        EXPECT_EQ(ScalePuzzle("S", "Q", text).GetAvailable(), blackSet) << text;
    EXPECT_EQ(ScalePuzzle("S", "Q", "all white").GetAvailable().back().second, (ScalePieceItem{8, "P"}));
    // Both colours count as one kind, under the letter that came first.
    EXPECT_EQ(ScalePuzzle("S", "Q", "p,P").GetAvailable(), (ScalePuzzle::Box{{"p", {2, "p"}}}));
}

}  // namespace
}  // namespace quillaby
