/*
 * Checks the help a learner gets on the board: the hand that points at a piece, the arrow that
 * shows a move, and the banner with the instructions. Presses, wrong tries and idle time each lead
 * to help by a different way, so the tests are exact about counts and seconds. LaunchFork()
 * supplies a puzzle of two moves by the learner with a reply between them.
 */
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "board/BoardSceneTest.h"
#include "board/decorations/HintPointScript.h"
#include "board/pieces/Piece.h"
#include "board/play/HintButtonScript.h"
#include "puzzles/Puzzle.h"
#include "runtime/input/Collider.h"
#include "runtime/scene/World.h"

namespace quillaby {
namespace {

/// The hints and the instruction banner.
class GuidanceTest : public BoardSceneTest {
protected:
    // From c7 the knight attacks both the king on e8 and the rook on a8, which it takes after the
    // king has moved.
    void LaunchFork() { Launch("r3k3/8/8/3N4/8/8/8/4K3 w - -", "Nd5c7 ke8d7 Nc7a8"); }

    /// The square of the piece that carries the hint's hand.
    std::string PointedAt() {
        // The marker hangs below the piece it points at, so the square is found by going up from
        // it. No marker gives an empty text.
        const auto* marker = World::Instance().Find<HintPointScript>();
        return marker ? marker->Object().FindInParents<Piece>()->Square->Name : "";
    }

    bool IsBannerDown() { return game.Object("Scroll").Position().y < 5; }
};

TEST_F(GuidanceTest, ThreePressesPointAtThePieceAndTheFourthShowsTheMove) {
    LaunchFork();
    // The second press takes the hand away again, and the third brings it back.
    for (const char* expected : {"d5", "", "d5"}) {
        game.Tap("HintButton");
        EXPECT_EQ(PointedAt(), expected);
    }
    EXPECT_THAT(Arrows(), testing::IsEmpty());
    game.Tap("HintButton");
    EXPECT_THAT(Arrows(), testing::ElementsAre("d5c7"));

    game.Play("Nd5c7");
    // Pressed while the reply is still under way. The request is kept, and once the board is at
    // rest it leads straight to the arrow for the new move.
    game.Tap("HintButton");
    EXPECT_EQ(PointedAt(), "");
    game.WaitForRest();
    EXPECT_THAT(Arrows(), testing::ElementsAre("c7a8")) << "asked for during the reply";
}

TEST_F(GuidanceTest, AfterTwoWrongTriesTheFirstPressShowsTheMove) {
    LaunchFork();
    game.Play("Nd5b4");
    // The first wrong try is still being shown, so the press has no effect yet. The hand appears
    // when the board has come to rest.
    game.Tap("HintButton");
    EXPECT_EQ(PointedAt(), "") << "while the failure is shown";
    game.WaitForRest();
    EXPECT_EQ(PointedAt(), "d5");
    game.Play("Nd5b4");
    game.WaitForRest();
    EXPECT_NE(game.Find("Buttons/Hint/Pointer"), nullptr) << "a hand offers the button";
    game.Tap("HintButton");
    EXPECT_THAT(Arrows(), testing::ElementsAre("d5c7"));
}

TEST_F(GuidanceTest, AnIdleChildGetsABlinkAndThenAHintUnlessThatIsSwitchedOff) {
    LaunchFork();
    game.Wait(4.9s);
    EXPECT_TRUE(game.Sees("ui/button/hint"));
    // The idle time is now 5.2 seconds and the button blinks; at 4.9 it did not. The limit lies
    // between the two.
    game.Wait(0.3s);
    EXPECT_TRUE(game.Sees("ui/button/hint_selected"));
    game.Wait(9.7s);
    EXPECT_EQ(PointedAt(), "");
    // 4.9 + 0.3 + 9.7 = 14.9 seconds went by without a hand. At 15.2 it is there, and five seconds
    // later it has gone by itself.
    game.Wait(0.3s);
    EXPECT_EQ(PointedAt(), "d5");
    // A hint that comes by itself must not count as a press, or it would bring the learner closer
    // to the arrow.
    EXPECT_EQ(game.The<HintButtonScript>().HintPresses, 0);
    game.Wait(5s);
    EXPECT_EQ(PointedAt(), "");

    Game::Instance().GetGameData().AdvancedSettings.ShowHint = false;
    game.Tap("Reset");
    // As long as the wait that brought the hand before, so both the blink and the hand would have
    // shown by now.
    game.Wait(15.2s);
    EXPECT_TRUE(game.Sees("ui/button/hint"));
    EXPECT_EQ(PointedAt(), "");
}

TEST_F(GuidanceTest, TheBannerComesGoesAndIsCalledBackWithoutCoveringASquare) {
    auto puzzle = std::make_unique<Puzzle>(FIRST, "3r2k1/8/8/8/8/8/5PPP/6K1 b - -", "rd8d1");
    puzzle->Instructions = "LEVEL3_INSTRUCTIONS_GIVE_MATE";
    Launch(std::move(puzzle));
    // The first puzzle has a text of its own, and that one is shown. The second has none, so the
    // banner falls back to this text of the level, as the last line expects.
    level->Instructions = "BONUS_INSTRUCTIONS";
    game.Wait(0.6s);
    EXPECT_TRUE(game.Reads("Black to play Give checkmate!"));
    // The board reaches up to 4, so a banner whose lower edge is at or above that covers no
    // square.
    EXPECT_GE(game.Object("Scroll").Get<Collider>().Bounds().min.y, 4);
    EXPECT_FALSE(game.CanTap("Tab"));

    game.Wait(3.5s);
    EXPECT_FALSE(IsBannerDown());
    game.Tap("Tab");
    // The second tap comes while the banner is on its way and must not send it back up.
    game.Tap("Tab");
    game.Wait(0.6s);
    EXPECT_TRUE(IsBannerDown());
    game.Tap("Scroll");
    game.Wait(0.6s);
    EXPECT_FALSE(IsBannerDown());

    game.SolvePuzzle();
    game.Wait(0.6s);
    EXPECT_TRUE(game.Reads("White to play Play like a champion!"));
}

}  // namespace
}  // namespace quillaby
