/*
 * Drives the city through taps, drags, a hovering pointer and relaunches, and checks how its
 * buildings respond. Most tests first bring levels to a stage with Load or Solve from CityTest,
 * then look at the pictures, texts, sounds or scene name that result. Where a stage must come from
 * storage instead of a live change, the test relaunches or kills the game in between. Waits matter
 * throughout, because highlights, scrolls and renovations take time.
 */
#include <array>

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "city/CityTest.h"
#include "city/buildings/AbstractMainBuilding.h"
#include "core/BusListener.h"
#include "progress/ProgressManager.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Resources.h"

namespace quillaby {
namespace {

using BuildingsTest = CityTest;

TEST_F(BuildingsTest, EachLeadsToItsPlaceAndTheCityIsAnnouncedOnEveryReturn) {
    constexpr std::array<std::pair<const char*, const char*>, 12> DOORS{{
        {"pyramid", "01.PieceMovesScene"},
        {"temple2", "02.GameBasics"},
        {"temple3", "03.BasicMatesScene"},
        {"temple4", "04.SpecialMovesScene"},
        {"temple5", "05.Tactics"},
        {"temple6", "06.AdvancedMates"},
        {"temple7", "07.Draws"},
        {"temple8", "08.Strategy"},
        {"lighthouse", "09.Champions"},
        {"tent", "Tent"},
        {"workshop", "Workshop"},
        {"arena", "BoardScene"},
    }};
    // Registered after the fixture has launched the city, so that first load is not counted:
    // twelve doors give twelve returns.
    const BusListener loaded(EventManager::CITY_LOADED);
    Game::Instance().GameMode = GameMode::Solve;
    for (const auto& [building, scene] : DOORS) {
        // The scene is left empty, as the test looks at nothing but its name.
        Resources::Instance().AddScene(scene, [](SceneObject&) {});
        game.Tap(building);
        EXPECT_EQ(game.SceneName(), scene);
        SceneChanger::GoBack();
        game.WaitForScene("Main");
    }
    // Solve was set before the first door, so the mode must have been put back along the way.
    EXPECT_EQ(Game::Instance().GameMode, GameMode::Game);
    EXPECT_EQ(loaded.heard, DOORS.size());
}

TEST_F(BuildingsTest, APressThatEndsOnAnotherBuildingLeadsNowhere) {
    game.Drag(game.Object("pyramid"), *game.ReachablePoint(game.Object("temple5")));
    EXPECT_EQ(game.SceneName(), "Main");
}

TEST_F(BuildingsTest, ARestingPointerLightsOneUpAndOpensItsScrollButAPassingOneDoesNot) {
    // Overrides the fixture's touch screen, since this test is about a pointer that hovers.
    game.usesFinger = false;
    Load(LevelFactory::LEVEL5, Stage::Silver);
    game.Hover(game.Object("temple7"));
    game.Wait(800ms);
    game.Hover(game.Object("temple5"));
    game.Wait(800ms);
    EXPECT_TRUE(game.Sees("city/temple5/silver-highlight"));
    EXPECT_FALSE(game.Sees("city/temple7/ruin-highlight"));
    // The pointer has rested for 1.6 s in all, but for just 0.8 s on this building. The scroll
    // stays shut, so time spent on temple7 does not count towards temple5.
    EXPECT_FALSE(game.Heard("TooltipOpen"));

    game.Wait(1s);
    // The rate is 00% because Load sets a stage without solving a puzzle.
    EXPECT_THAT(game.Texts(), testing::UnorderedElementsAre("Tactics", "Silver", "00%"));
    game.MoveTo({0, 4.5F});
    EXPECT_THAT(game.Texts(), testing::IsEmpty());
}

TEST_F(BuildingsTest, TheFirstUnfinishedLevelBlinksAndIsPointedAtAfterTheNarrators) {
    Solve(LevelFactory::LEVEL1);
    game.Relaunch("Main");
    EXPECT_TRUE(game.Sees("city/temple2/ruin-highlight"));
    EXPECT_FALSE(game.Sees("city/pyramid/ruin-highlight"));
    game.Wait(1s);
    // A second ago the highlight was visible; its absence now is the dark half of the blink.
    EXPECT_FALSE(game.Sees("city/temple2/ruin-highlight"));

    game.meetsNarrators = true;
    game.Relaunch("Main");
    game.Tap("Help");
    game.HearNarrators();
    game.Step();
    // Judges the pointer by what lies frontmost at its position, so the test needs no coordinates
    // of the temple.
    EXPECT_EQ(Collider::FrontMostAt(game.Object("NextLevel/Hint/Pointer").Position()), &game.Object("temple2"));
}

TEST_F(BuildingsTest, AStoredStageStandsAtOnceWithItsTorchesLit) {
    Load(LevelFactory::LEVEL3, Stage::Gold);
    game.Relaunch("Main");
    EXPECT_TRUE(game.Sees("city/temple3/gold"));
    game.Wait(1s);
    EXPECT_EQ(CountSeen("city/torch-on"), 2);
    EXPECT_FALSE(game.Heard("RenovationInProgress"));
}

// Away from the city nothing rises by itself, as after a crash that came before the arena and the lighthouse were
// saved.
TEST_F(BuildingsTest, TheArenaAndTheLighthouseCatchUpWithTheirLevelsWhenTheCityOpens) {
    game.Relaunch("StartupScreen");
    // Levels that update automatically are left out: their buildings have to catch up without
    // being set here.
    for (const auto* level :
         LevelFactory::GetLevels([](const Level& level) { return !level.GetLeveltSettings().AutomaticallyUpdated; })) {
        Load(level->Name(), Stage::Platinum);
    }
    ProgressManager::Instance().SaveProgress(false);
    game.Kill();
    game.Launch("Main");
    EXPECT_TRUE(game.Sees("city/arena/platinum") && game.Sees("city/lighthouse/platinum"));
}

TEST_F(BuildingsTest, ANewerStageTakesOverAScaffoldAtAnyMoment) {
    // The second stage arrives 0.5, 3 or 7.5 seconds into the first one's renovation.
    for (const auto headStart : {500ms, 3000ms, 7500ms}) {
        game.Relaunch("Main");
        auto& building = game.Object("pyramid").Get<AbstractMainBuilding>();
        std::vector<Stage> finished;
        for (const Stage stage : {Stage::Bronze, Stage::Silver}) {
            // The callback notes the stage at the moment it runs. Bronze's callback must never run
            // once Silver has taken over, so the list ends up with one entry.
            building.ShowNextLevel(stage, [&] { finished.push_back(building.CurrentStage()); });
            game.Wait(headStart);
        }
        game.Wait(10s);
        EXPECT_THAT(finished, testing::ElementsAre(Stage::Silver)) << headStart.count();
        EXPECT_FALSE(game.Sees("city/scaffold"));
    }
}

TEST_F(BuildingsTest, TheTentWearsItsBadgeWhileSomebodyIsLoggedIn) {
    EXPECT_FALSE(game.Sees("city/login-badge"));
    EventManager::Instance().Publish(EventManager::ON_LOGGED_IN, this, {true});
    EXPECT_TRUE(game.Sees("city/login-badge"));
    EventManager::Instance().Publish(EventManager::ON_LOGGED_OUT, this, {false});
    EXPECT_FALSE(game.Sees("city/login-badge"));
}

TEST_F(BuildingsTest, OnlyADeveloperReachesTheBenchWhoseQuakeTakesNothingAway) {
    EXPECT_EQ(game.Find("Developer"), nullptr);
    Load(LevelFactory::LEVEL1, Stage::Gold);
    game.host.device.info.developer = true;
    game.Relaunch("Main");
    game.Tap("Developer");

    // LEVEL1 is stored as gold, yet the bench shows the pyramid in ruins. The gold pyramid seen
    // after going back proves that the stored stage was left alone.
    game.Tap("Next stage");
    EXPECT_TRUE(game.Sees("city/pyramid/ruin") && game.Sees("city/fire"));
    // The quake shows as a camera moved from the origin, where it must be again six seconds later.
    EXPECT_NE(Camera::Instance().position, Vec2{});
    game.Wait(6s);
    EXPECT_EQ(Camera::Instance().position, Vec2{});
    game.Tap("Next stage");
    EXPECT_TRUE(game.Sees("city/lighthouse/bronze"));

    game.Tap("temple2");
    game.Tap("Bronze 80%");
    // Unlike the stages shown on the bench, this choice does reach the level's progress.
    EXPECT_EQ(LevelFactory::GetLevel(LevelFactory::LEVEL2)->GetCompletedSuccessRate(), 80);

    game.Tap("Back");
    EXPECT_TRUE(game.Sees("city/pyramid/gold"));
}

}  // namespace
}  // namespace quillaby
