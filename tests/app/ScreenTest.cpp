#include "app/ScreenResolutionMonitor.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        game.LaunchWith([](SceneObject&) {});
    }

    void Show(Vec2 size, bool fullScreen = false) {
        game.host.window.size = size;
        game.host.window.fullScreen = fullScreen;
        game.Step();
    }
};

// The single-precision aspect is compared as it is, so 1.3 and 2.8, whose nearest floats lie just below them, fall
// short of their shapes, while the other bounds reach theirs.
TEST_F(ScreenTest, EachShapeBeginsAtItsBound) {
    const struct {
        float width;
        AspectRatio shape;
    } cases[] = {
        {1000, AspectRatio::_1x1},  {1300, AspectRatio::_1x1},     {1400, AspectRatio::_4x3},
        {1480, AspectRatio::_3x2},  {1500, AspectRatio::_3x2},     {1700, AspectRatio::_16x9},
        {2200, AspectRatio::_20x9}, {2700, AspectRatio::_25x9},    {2750, AspectRatio::_25x9},
        {2800, AspectRatio::_25x9}, {2900, AspectRatio::Over25x9},
    };
    for (const auto& [width, shape] : cases) {
        Show({width, 1000});
        EXPECT_EQ(ScreenResolutionMonitor::GetAspectRatio(), shape) << width;
    }
}

TEST_F(ScreenTest, AChangeOfShapeOrOfTheFullScreenIsToldOnce) {
    ScreenResolutionMonitor& monitor = ScreenResolutionMonitor::Instance();
    int told = 0;
    monitor.ResolutionChanged.Subscribe(monitor, [&told] { ++told; });
    game.Step(3);
    EXPECT_EQ(told, 0);

    Show(game.host.window.size, true);
    game.Step(3);
    EXPECT_EQ(told, 1);

    Show({1000, 1000}, true);
    game.Step(3);
    EXPECT_EQ(told, 2);

    Show({2000, 2000}, true);
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace quillaby
