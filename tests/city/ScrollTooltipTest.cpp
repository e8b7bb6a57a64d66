/*
 * Tests the scroll that hangs beside a building or lesson, in a scene that holds nothing else.
 * Hang launches the scene and fills the scroll, TapScroll opens or shuts it and waits for the
 * animation, and the number of visible tiles tells how far it is unrolled: 8 when shut, 36 when
 * open.
 */
#include <cmath>

#include "puzzles/levels/LevelFactory.h"
#include "runtime/render/Camera.h"
#include "scenes/kit/Scroll.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ScrollTooltipTest : public GameTest {
protected:
    TooltipScript& Hang(const TooltipInfo& info, Vec2 position = {}) {
        game.LaunchWith([=](SceneObject& scene) { AddScrollTooltip(scene, position); });
        game.The<TooltipScript>().Init(info);
        // Refers to an object of the scene launched above, so it is good only while that scene
        // lasts.
        return game.The<TooltipScript>();
    }

    void TapScroll() {
        game.Tap("Scroll");
        game.Wait(1s);
    }

    auto TilesShown() { return std::ranges::count(game.Pictures(), "ui/tooltip/tile"); }
};

TEST_F(ScrollTooltipTest, OpensToItsTitleAndTheRateAsItIsThenAndShutsAgain) {
    TooltipScript& tooltip = Hang({});
    const SubLevel& lesson = *LevelFactory::GetFirstSubLevel(LevelFactory::GetFirstLevel());
    // Fills the same scroll a second time, now with a real lesson; the new data must replace the
    // empty info.
    tooltip.Init({LevelFactory::LEVEL1, lesson.Name, 3, "ROOK_MOVES"});
    EXPECT_TRUE(game.Sees("Prefab/Tooltip/Sprites/3"));
    // The rates change after Init, so the 80% below shows that the scroll reads them when it
    // opens.
    for (const auto& puzzle : lesson.GetPuzzles()) puzzle->Status.SetSuccessRate(80);

    TapScroll();
    EXPECT_THAT(game.Texts(), UnorderedElementsAre("The Rook", "80%"));
    EXPECT_EQ(TilesShown(), 36);

    TapScroll();
    EXPECT_THAT(game.Texts(), IsEmpty());
    EXPECT_EQ(TilesShown(), 8);
}

TEST_F(ScrollTooltipTest, TurnsBackHalfWayWithoutShowingItsText) {
    TooltipScript& tooltip = Hang({.LevelName = "No such level", .Number = 10});
    EXPECT_FALSE(tooltip.num->IsActive());
    tooltip.SetState(true);
    // Nine frames leave the scroll partly unrolled, so the second SetState interrupts the
    // movement.
    game.Step(9);
    EXPECT_GT(TilesShown(), 8);
    tooltip.SetState(false);
    game.Wait(1s);
    EXPECT_EQ(TilesShown(), 8);
    EXPECT_THAT(game.Texts(), IsEmpty());
}

TEST_F(ScrollTooltipTest, ShowsWholePercentsBesideTheStage) {
    ContentScript& body = *Hang({}).content;
    // Halves round up and one digit gets a leading zero: 7.4 gives 07%, 7.5 gives 08%, and 62.5
    // gives 63%.
    for (const auto& [rate, text] : {std::pair{7.4, "07%"}, {7.5, "08%"}, {62.5, "63%"}, {100.0, "100%"}}) {
        body.UpdateData(Stage::Silver, rate);
        body.Show();
        EXPECT_THAT(game.Texts(), ElementsAre("Silver", text));
    }
    // A rate that is not a number leaves the percentage out.
    body.Show("GOLD", std::nan(""));
    EXPECT_THAT(game.Texts(), ElementsAre("Gold"));
}

TEST_F(ScrollTooltipTest, StaysInViewAtTheRightEdge) {
    game.host.window.size = {800, 600};
    TooltipScript& tooltip = Hang({.TitleKey = "ARENA"}, {5.5F, 0});
    TapScroll();
    EXPECT_LE(tooltip.title->Object().Get<Renderer>().Bounds().max.x, Camera::Instance().View().max.x);
    TapScroll();
    // An open scroll may shift to fit the view, but shutting it must restore the exact position.
    EXPECT_EQ(tooltip.control->Object().Position().x, 5.5F);
}

}  // namespace
}  // namespace quillaby
