/*
 * Follows captured pieces from the board into the two cases at its sides and into the strip that
 * adds up their values. Sum() and IsOpen() read the strip and the cases as a child would see them,
 * while moves, taps and waits drive the game. The last two tests skip play and call the strip and
 * the capture controller directly.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "board/captures/CapturePieceController.h"
#include "board/captures/PieceCalculatorScript.h"
#include "board/pieces/Piece.h"
#include "runtime/base/Geometry.h"
#include "runtime/render/Label.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SpriteRenderer.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {
namespace {

class CapturesTest : public BoardSceneTest {
protected:
    std::string Sum() {
        std::string sum;
        // Joins the terms and the total alike, each followed by a blank. A single capture
        // therefore reads "+3 +3 ": the term, then the total.
        for (const Label* label : game.Object("BalanceStrip").FindAllInChildren<Label>()) sum += label->text + ' ';
        return sum;
    }

    // Judged by where the case stands: an open one is more than 5 units from the middle, on either
    // side.
    bool IsOpen(const char* name) { return std::abs(game.Object(name).Position().x) > 5; }
};

TEST_F(CapturesTest, PiecesGoToTheCaseOfTheirColourAndIntoTheSum) {
    Launch("8/2p5/3n4/8/8/8/7n/3R2B1 w - -", "Rd1d6 pc7d6 Bg1h2 - Bh2d6");
    game.Play("Rd1d6");
    game.Wait(0.4s);
    EXPECT_TRUE(IsOpen("CaseRight"));
    EXPECT_EQ(Sum(), "+3 +3 ");

    game.Play("Bg1h2");
    game.Wait(2s);
    // A knight won, the rook lost and another knight won: 3 - 5 + 3 = 1, which is the last number.
    EXPECT_EQ(Sum(), "+3 -5 +3 +1 ");
    EXPECT_EQ(CountInCase("CaseRight/knights"), 2);
    EXPECT_EQ(CountInCase("CaseLeft/rooks"), 1);
    EXPECT_FALSE(IsOpen("CaseRight") || IsOpen("CaseLeft"));

    game.Tap("Flip");
    game.WaitForRest();
    ThemeManager::getInstance().ApplyPieces("Egypt1");
    // After the flip the black knights are found in the left case, so the cases have traded places
    // with the sides of the board. They also wear the new theme, though they were captured under
    // the old one.
    EXPECT_EQ(game.Object("CaseLeft/knights/piece").Get<SpriteRenderer>().sprite.Path(), "pieces/egypt/bn_s");
    EXPECT_EQ(game.Object("CaseLeft").Get<SpriteRenderer>().sprite.Path(), "board/case/for_black");
    EXPECT_TRUE(game.Sees("board/frame/wooden_black"));

    game.Tap("Reset");
    EXPECT_EQ(Sum(), "");
    EXPECT_EQ(CountInCase("CaseLeft/knights"), 0);
    EXPECT_EQ(game.Object("CaseLeft").Get<SpriteRenderer>().sprite.Path(), "board/case/for_white");
}

TEST_F(CapturesTest, ACaseIsOpenedByItsHandleAndShutByItsBody) {
    game.Launch("BoardScene");
    game.Tap("CaseRight/button");
    game.Wait(1s);
    EXPECT_TRUE(IsOpen("CaseRight"));
    game.TapAt({5.1F, 2});
    game.Wait(1s);
    EXPECT_FALSE(IsOpen("CaseRight"));
    EXPECT_TRUE(game.Heard("CaseOpen") && game.Heard("CaseClose"));
}

TEST_F(CapturesTest, ALongSumStaysInsideItsFrame) {
    game.Launch("BoardScene");
    auto& strip = game.The<PieceCalculatorScript>();
    // Fifteen times -3 gives -45, more terms than an ordinary game would put on the strip.
    for (int capture = 0; capture < 15; ++capture) strip.Add(-3);
    EXPECT_EQ(strip.total->label->text, "-45");
    for (const Renderer* look : strip.terms->FindAllInChildren<Renderer>()) {
        // The upper right corner of each term is what would stick out if the row grew past its
        // frame.
        EXPECT_TRUE(strip.frame->Get<Renderer>().Bounds().Contains(look->Bounds().max));
    }
}

TEST_F(CapturesTest, AnArcFlightEndsBesideTheRightCase) {
    game.Launch("BoardScene");
    Piece& rook = *game.Board().GetPiece("a1");
    CapturePieceController::OnCaptureNew(rook);
    game.Wait(3s);
    // The flight ends near a point, not exactly on it, hence the tolerance of a tenth of a unit.
    EXPECT_LT((rook.Object().Position() - Vec2{5, 0.5F}).Length(), 0.1F);
}

}  // namespace
}  // namespace quillaby
