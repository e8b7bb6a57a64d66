/*
 * Checks the way back through the scenes, templates that wait for a scene, and the place of pinned
 * objects. Each test starts in an empty Main scene. Go and Back take a step after asking for a
 * scene, and only then is the result looked at.
 */
#include "app/SceneChanger.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Stagecraft.h"
#include "support/GameTest.h"
#include "ui/layout/ScreenAdjuster.h"

namespace quillaby {
namespace {

class NavigationTest : public GameTest {
protected:
    void SetUp() override {
        game.prepare = [] {
            for (const char* name : {"Main", "Level", "Board"}) Resources::Instance().AddScene(name, [](auto&) {});
            Resources::Instance().AddTemplate("Prefab/Grid", [](auto&) {});
        };
        game.Launch("Main");
    }

    void Go(const char* scene, bool saveCurrent = true) {
        SceneChanger::LoadScene(scene, saveCurrent);
        game.Step();
    }

    std::string Back() {
        SceneChanger::GoBackOrMain();
        game.Step();
        return game.SceneName();
    }
};

TEST_F(NavigationTest, TheWayBackHoldsNoSceneTwiceInARow) {
    // Leaves Main, Level and Board in the history: the last move from Board to Board would save a
    // second Board next to the first. The unsaved move to Level adds nothing.
    for (const char* scene : {"Level", "Board", "Board", "Board"}) Go(scene);
    Go("Level", false);
    EXPECT_EQ(Back(), "Board");
    EXPECT_EQ(Back(), "Level");
    EXPECT_EQ(Back(), "Main");
    EXPECT_FALSE(SceneChanger::IsHistory());

    // Nothing is saved here, so the way back falls to Main, and Board is the scene last left.
    Go("Board", false);
    EXPECT_EQ(Back(), "Main");
    EXPECT_EQ(SceneChanger::GetLastSceneName(), "Board");
    EXPECT_FALSE(game.Find("Spinner"));
}

TEST_F(NavigationTest, ATemplateWaitsForItsSceneAndIsMadeOnce) {
    SceneChanger::SetTemplatesForScene("Level", {"Prefab/Grid"});
    Go("Board");
    EXPECT_FALSE(game.Find("Grid"));
    Go("Level");
    EXPECT_TRUE(game.Find("Grid"));
    // The first visit used the template up, so a second load of the same scene comes without it.
    Go("Level");
    EXPECT_FALSE(game.Find("Grid"));
}

TEST_F(NavigationTest, APinnedObjectFollowsTheShapeOfTheScreen) {
    SceneObject& pinned = PinToScreen(World::Instance().Scene().Child("Pinned"), {1, 1}, {-0.5F, -0.5F});
    pinned.Get<ScreenAdjuster>().aspectBasedOverrides = {{AspectRatio::_20x9, {-1, -1}}};
    // The view is 10 units high. At 900 by 600 the corner is (7.5, 5), and the offset of -0.5
    // gives (7, 4.5); at 1200 by 500 it is (12, 5), and the override of -1 gives (11, 4).
    for (const auto& [window, place] : {std::pair<Vec2, Vec2>{{900, 600}, {7, 4.5F}}, {{1200, 500}, {11, 4}}}) {
        game.host.window.size = window;
        game.Step();
        EXPECT_NEAR((pinned.Position() - place).Length(), 0, 1e-4);
    }
}

}  // namespace
}  // namespace quillaby
