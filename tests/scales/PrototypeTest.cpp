/*
 * Opens the prototype scales as a developer, drags pieces between palette and trays, and reads the
 * beam's angle after each move, which follows the difference in weight at 5 degrees a unit.
 */
#include "runtime/scene/Resources.h"
#include "scales/prototype/Scale.h"
#include "scenes/scales/PrototypeScene.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using ScalesPrototypeTest = GameTest;

TEST_F(ScalesPrototypeTest, StackedWeightsTiltTheBeamForADeveloper) {
    game.Launch("Main");
    // Without the developer flag the scene is not registered; the relaunch after setting the flag
    // makes it available.
    EXPECT_FALSE(Resources::Instance().HasScene(SCALES_PROTOTYPE_SCENE));
    game.host.device.info.developer = true;
    game.Relaunch("Developer");
    game.Tap("Prototype");
    game.WaitForScene(SCALES_PROTOTYPE_SCENE);

    const Vec2 knight = game.Object("Palette/n").Position();
    const Vec2 pawn = game.Object("Palette/p").Position();
    const auto tiltAfterMoving = [&](Vec2 from, Vec2 to) {
        game.Drag(from, to);
        game.Wait(2s);
        return game.Object("Beam").localRotation;
    };
    // A knight of 3 on the left gives 15 degrees, and each pawn adds 5.
    EXPECT_EQ(tiltAfterMoving(knight, {-4, 3}), 15);
    EXPECT_EQ(tiltAfterMoving(pawn, {-4, 3}), 20);
    EXPECT_EQ(tiltAfterMoving(pawn, {-4, 3}), 25);

    const Vec2 bottomOfStack{-4, -1.3F};
    // The knight changes sides: 2 on the left against 3 on the right gives -5.
    EXPECT_EQ(tiltAfterMoving(bottomOfStack, {4, 3}), -5) << "The pawns fall onto the tray";
    EXPECT_EQ(tiltAfterMoving(bottomOfStack, pawn), -10);
    // Five pieces in the palette, and the knight and one pawn still on the trays.
    EXPECT_EQ(World::Instance().FindAll<ScalePieceOld>().size(), 5 + 2) << "The palette swallows what is put back";

    game.Tap("City");
    game.WaitForScene("Main");
}

}  // namespace
}  // namespace quillaby
