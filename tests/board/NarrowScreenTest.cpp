/*
 * Checks the layout beside and over the board for overlaps, using the bounds of the renderers. One
 * test compares named buttons with the frame and with each other; the other two open both cases
 * and list whatever still shows over their shelves. The window size is set before each launch:
 * SetUp picks 1024x768, and the last test changes it ahead of each relaunch.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "hosts/common/Reachable.h"
#include "runtime/base/Geometry.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/World.h"
#include "scenes/walkme/WalkThroughs.h"

namespace quillaby {
namespace {

/// On the narrowest screen the frame all but reaches the sides, so the buttons beside it must share little room.
class NarrowScreenTest : public BoardSceneTest {
protected:
    void SetUp() override { game.host.window.size = {1024, 768}; }

    // Pairs each name with those after it, so a pair is compared once. A name listed twice would
    // fail, since its bounds overlap themselves.
    void ExpectApart(const std::vector<std::string>& names) {
        const Rect frame = Rect::Around({}, {8.86F, 8.86F});
        for (auto name = names.begin(); name != names.end(); ++name) {
            const Rect bounds = game.Object(*name).Get<Renderer>().Bounds();
            EXPECT_FALSE(bounds.Overlaps(frame)) << *name;
            for (auto other = name + 1; other != names.end(); ++other) {
                EXPECT_FALSE(bounds.Overlaps(game.Object(*other).Get<Renderer>().Bounds())) << *name << ", " << *other;
            }
        }
    }

    // Starts the rook lesson afresh. Kill comes first because a game may still be running: one
    // test has just played on a board, another relaunches for each window size.
    void LaunchWalkThrough() {
        game.Kill();
        game.prepare = [] {
            Game::Instance().GameMode = GameMode::WalkMe;
            Game::Instance().WalkMeTemplate = WalkThroughFor("Rook Moves");
        };
        game.Launch("BoardScene");
        game.Wait(0.5s);
    }

    /// What is seen over the shelves of a case, but for the case itself and the frame that it slides out from.
    std::vector<std::string> Over(const char* name) {
        SceneObject& cabinet = game.Object(name);
        const Rect shelves = cabinet.Get<Collider>().Bounds();
        std::vector<std::string> over;
        for (const Renderer* look : World::Instance().FindAll<Renderer>()) {
            const SceneObject& object = look->Object();
            // IsWithin also holds for the cabinet itself, which drops the case along with its
            // contents. What the cabinet is not behind cannot cover it.
            if (IsWithin(object, cabinet) || object.tag == "Frame" || !cabinet.IsBehind(object)) continue;
            // A renderer that has faded out still has bounds, so opacity decides whether it
            // counts.
            if (look->Bounds().Overlaps(shelves) && Opacity(object) > 0) over.push_back(Reachable::PathOf(object));
        }
        return over;
    }

    static bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
        for (const SceneObject* at = &object; at; at = at->Parent()) {
            if (at == &ancestor) return true;
        }
        return false;
    }

    // Multiplies the opacity of the object and its ancestors: 0.5 under a parent of 0.5 gives
    // 0.25, and a single 0 up the chain gives 0.
    static float Opacity(const SceneObject& object) {
        float opacity = 1;
        for (const SceneObject* at = &object; at; at = at->Parent()) opacity *= at->opacity;
        return opacity;
    }
};

TEST_F(NarrowScreenTest, TheUpgradeButtonStandsClearOfTheFrameAndOfTheButtonsBesideIt) {
    Launch(std::string(SECOND_BOARD) + " w - - 0 1", "Ra1a2");
    game.Wait(0.5s);
    ExpectApart({"UpgradeButton", "WalletButton", "RewardBadge"});

    LaunchWalkThrough();
    ExpectApart({"UpgradeButton", "WalletButton", "WalkMePiece/Continue", "Flip"});
}

TEST_F(NarrowScreenTest, WhatStandsWhereTheCasesOpenMakesWayUntilTheyShut) {
    LaunchWalkThrough();
    for (const char* handle : {"CaseLeft/button", "CaseRight/button"}) game.Tap(handle);
    game.Wait(1s);
    EXPECT_THAT(Over("CaseLeft"), testing::IsEmpty());
    EXPECT_THAT(Over("CaseRight"), testing::IsEmpty());
    // Being out of sight is not enough: neither button may take a tap while the cases are open.
    EXPECT_FALSE(game.CanTap("WalkMePiece/Continue") || game.CanTap("UpgradeButton"));

    for (const char* handle : {"CaseLeft/button", "CaseRight/button"}) game.Tap(handle);
    game.Wait(1.5s);
    EXPECT_TRUE(game.CanTap("WalkMePiece/Continue") && game.CanTap("UpgradeButton"));
    EXPECT_FLOAT_EQ(Opacity(game.Object("WalkMePiece/Continue")), 1);
}

// The replay button shows once the walk-through has ended.
TEST_F(NarrowScreenTest, NothingOfAWalkThroughIsCutOffOrOverAnOpenCaseOnAnyScreen) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1080, 720}, Vec2{1280, 800}, Vec2{1280, 720}, Vec2{1600, 720}}) {
        game.host.window.size = size;
        LaunchWalkThrough();
        game.WaitUntil("the end of the walk-through", [this] { return game.CanTap("Replay"); });
        for (const char* handle : {"CaseLeft/button", "CaseRight/button"}) game.TapWhenFree(handle);
        game.Wait(1s);
        EXPECT_THAT(Over("CaseLeft"), testing::IsEmpty()) << size.x;
        EXPECT_THAT(Over("CaseRight"), testing::IsEmpty()) << size.x;
        // The view is 10 units high and as wide as the window's shape makes it: 1024x768 gives 10
        // * 1024 / 768, about 13.33, and 1600x720 about 22.22.
        const Rect view = Rect::Around({}, {10 * size.x / size.y, 10});
        for (const char* button : {"WalkMePiece/Continue", "WalkMePiece/Replay"}) {
            for (const Renderer* look : game.Object(button).FindAllInChildren<Renderer>()) {
                const Rect bounds = look->Bounds();
                // Two opposite corners inside the view put the whole rectangle inside.
                EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max))
                    << Reachable::PathOf(look->Object()) << " at " << size.x << "x" << size.y;
            }
        }
    }
}

}  // namespace
}  // namespace quillaby
