/*
 * Checks squares, arrows and piece sprites on a board that spans -4 to 4 on both axes and turns by
 * half a circle when flipped. Each test launches a scene before it asks for the board. Arrows are
 * read back as text such as "e2e4:yellow"; a green one has no colour behind it.
 */
#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "board/squares/SquareManager.h"
#include "chess/Board.h"
#include "puzzles/solution/ArrowDef.h"
#include "runtime/host/InputEvent.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/SceneObject.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {
namespace {

using SquaresTest = BoardSceneTest;

TEST_F(SquaresTest, TheEdgesBelongToTheBoardFromEitherSide) {
    // Points at exactly -4 and 4 still belong to the outer squares, but -4.01 is outside and
    // yields "`0", the characters just before a and 1.
    const struct {
        Vec2 point;
        const char* name;
        const char* flippedName;
    } cases[] = {{{-4, -4}, "a1", "h8"}, {{3.99F, -3.5F}, "h1", "a8"}, {{4, 4}, "h8", "a1"}, {{-4.01F, 0}, "`0", "`0"}};
    game.Launch("BoardScene");
    for (const auto& place : cases) {
        EXPECT_EQ(game.Board().GetSquare(place.point).Name, place.name);
        SquareManager::Flip();
        EXPECT_EQ(game.Board().GetSquare(place.point).Name, place.flippedName);
        // The flip is shared state, so it is undone before the next case.
        SquareManager::Flip();
    }
    EXPECT_FALSE(game.Board().GetSquare("i1").IsOnBoard());
    EXPECT_EQ(game.Board().squareManager->ShowArrow("a1", "a9"), nullptr);
}

TEST_F(SquaresTest, AModifierKeyTurnsADragIntoAnArrowThatTogglesAndChangesColour) {
    game.Launch("BoardScene");
    const auto draw = [&](Key key, const char* from, const char* to) {
        game.Hold(key);
        game.Drag(from, to);
        game.LetGo(key);
    };
    // Drawing h4h5 twice with the same key removes it, whereas a4c5 drawn with another key stays
    // and takes the new colour.
    draw(Key::LeftShift, "e2", "e4");
    draw(Key::LeftControl, "a4", "c5");
    draw(Key::LeftControl, "h4", "h5");
    draw(Key::LeftControl, "h4", "h5");
    draw(Key::LeftAlt, "a4", "c5");
    EXPECT_THAT(Arrows(), testing::ElementsAre("e2e4:yellow", "a4c5:red"));
    EXPECT_EQ(game.DrawnBoard(), FenGenerator::Normalize(ChessEngine::Board::START_FEN));
}

TEST_F(SquaresTest, ArrowsFollowAFlipButThoseOfACheckDoNotOutstayIt) {
    LaunchFreePlay("4r2k/8/8/8/8/8/8/4K3 w - - 0 1");
    game.Board().ShowArrow("a1", "a3", ArrowDef::GREEN);
    EXPECT_THAT(Arrows(), testing::ElementsAre("e8e1:red", "a1a3"));
    EXPECT_TRUE(game.Sees("board/mark/check"));

    game.Tap("Flip");
    game.Wait(3s);
    EXPECT_THAT(Arrows(), testing::ElementsAre("a1a3"));
    // After the flip a1 lies at (3.5, 3.5) and a3 at (3.5, 1.5). The arrow points down, and its
    // tip stops at y = 2, the near edge of a3.
    EXPECT_EQ(game.Object("Dot").Position(), (Vec2{3.5F, 2.6F}));
    EXPECT_EQ(game.Object("Tip").Position(), (Vec2{3.5F, 2}));
    EXPECT_NEAR(game.Object("Tip").localRotation, 180, 0.01);
}

TEST_F(SquaresTest, ACharacterLooksWhereItIsDraggedAndTurnsBackWhenDropped) {
    game.Launch("BoardScene");
    ThemeManager::getInstance().ApplyPieces("Egypt1");
    const SceneObject& knight = game.Board().GetPiece("g1")->Object();
    // A copy, because the renderer's sprite changes during the drag.
    const Sprite resting = knight.Get<SpriteRenderer>().sprite;

    Vec2 pointer = game.CenterOf("g1");
    game.Press(pointer);
    // Twelve steps of (-0.2, 0.2) lead from (2.5, -3.5) to (0.1, -1.1), which is on e3. No
    // knight's move goes there from g1, so the drop sends the piece home.
    for (int frame = 0; frame < 12; ++frame) game.MoveTo(pointer += Vec2{-0.2F, 0.2F});
    EXPECT_EQ(knight.Get<SpriteRenderer>().sprite.Path(), "pieces/egypt/wn_nw");
    game.Release(pointer);
    EXPECT_EQ(knight.Get<SpriteRenderer>().sprite, resting);
    EXPECT_EQ(&game.Board().GetSquare(knight.Position()), &game.Board().GetSquare("g1"));
    EXPECT_FLOAT_EQ(knight.localScale.x, game.Board().GetPiece("b1")->Object().localScale.x);
}

}  // namespace
}  // namespace quillaby
