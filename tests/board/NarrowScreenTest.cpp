#include <string>
#include <vector>

#include "board/BoardSceneTest.h"
#include "runtime/base/Geometry.h"
#include "runtime/render/Renderer.h"
#include "scenes/walkme/WalkThroughs.h"

namespace quillaby {
namespace {

/// On the narrowest screen the frame all but reaches the sides, so the buttons beside it must share little room.
class NarrowScreenTest : public BoardSceneTest {
protected:
    void SetUp() override { game.host.window.size = {1024, 768}; }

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
};

TEST_F(NarrowScreenTest, TheUpgradeButtonStandsClearOfTheFrameAndOfTheButtonsBesideIt) {
    Launch(std::string(SECOND_BOARD) + " w - - 0 1", "Ra1a2");
    game.Wait(0.5s);
    ExpectApart({"UpgradeButton", "WalletButton", "RewardBadge"});

    game.Kill();
    game.prepare = [] {
        Game::Instance().GameMode = GameMode::WalkMe;
        Game::Instance().WalkMeTemplate = WalkThroughFor("Rook Moves");
    };
    game.Launch("BoardScene");
    game.Wait(0.5s);
    ExpectApart({"UpgradeButton", "WalletButton", "WalkMePiece/Continue", "Flip"});
}

}  // namespace
}  // namespace quillaby
