/*
 * Goes through the game's scenes by tapping objects by name, from the city to a puzzle and back,
 * and tries the menu and build buttons. TapAndWait gives a scene change or a menu's slide the time
 * to finish, so the checks that follow it look at a settled screen.
 */
#include "board/authoring/PuzzleBuilder.h"
#include "menus/frame/MenuScript.h"
#include "menus/grid/PuzzleEntryScript.h"
#include "support/ChessPlayer.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

class NavigationButtonsTest : public testing::Test {
protected:
    void TapAndWait(std::string_view object) {
        game.Tap(object);
        game.Wait(1.5s);
    }

    // Counts menus that are still closing too, so 0 means that the menu is really gone.
    static std::size_t Menus() { return World::Instance().FindAll<MenuScript>().size(); }

    Tested<ChessPlayer> game;
};

TEST_F(NavigationButtonsTest, FromTheCityToAPuzzleAndBackToItsGridWithThreeBeetles) {
    game.usesFinger = true;
    game.Launch("Main");
    // Cell "1" is the walk-through's, so "2" holds the lesson's first puzzle and "3" the one after
    // it, which must show no progress yet.
    for (const char* object : {"pyramid", "Rook Moves", "2"}) TapAndWait(object);
    ASSERT_EQ(game.SceneName(), "BoardScene");
    EXPECT_EQ(game.CurrentPuzzle().Id, "PMR1");
    game.SolvePuzzle();

    TapAndWait("Back");
    EXPECT_TRUE(game.Object("Rook MovesMenu").Get<MenuScript>().IsOpen());
    EXPECT_TRUE(game.Object("2").Get<PuzzleEntryScript>().IsFullProgress());
    EXPECT_FALSE(game.Object("3").Get<PuzzleEntryScript>().IsProgress());

    for (const char* object : {"Close", "City"}) TapAndWait(object);
    EXPECT_EQ(game.SceneName(), "Main");
    EXPECT_TRUE(game.CanTap("WalletButton"));
}

TEST_F(NavigationButtonsTest, EachMenuButtonOpensOneMenuAgainAndAgain) {
    const std::pair<const char*, const char*> buttons[] = {{"SubLevelScene", "User"},
                                                           {"SubLevelScene", "Settings"},
                                                           {"05.Tactics", "Settings"},
                                                           {"BoardScene", "Settings"}};
    for (const auto& [scene, button] : buttons) {
        game.Launch(scene);
        // The second round shows that the button works again after its menu was closed.
        for (int round = 0; round < 2; ++round) {
            TapAndWait(button);
            EXPECT_EQ(Menus(), 1U) << scene;
            TapAndWait("Close");
            EXPECT_EQ(Menus(), 0U) << scene;
        }
        game.Quit();
    }
}

TEST_F(NavigationButtonsTest, TheBuildButtonTogglesThePanelUnlessItIsLetGoOverSomethingElse) {
    // Set before the launch, so that the game starts on a developer's device.
    game.host.device.info.developer = true;
    game.Launch("BoardScene");
    // Pressed on the build button but let go over the settings button, which must not count as a
    // tap.
    game.Drag(game.Object("Build"), game.Object("Settings").Position());
    EXPECT_FALSE(World::Instance().Find<PuzzleBuilder>());

    TapAndWait("Build");
    EXPECT_EQ(game.The<PuzzleBuilder>().ChessBoard.Get(), &game.Board().Object());
    TapAndWait("Build");
    EXPECT_FALSE(World::Instance().Find<PuzzleBuilder>());
}

}  // namespace
}  // namespace quillaby
