#include <array>

#include <benchmark/benchmark.h>

#include "hosts/desktop/painting/Painter.h"
#include "support/Player.h"

namespace quillaby {
namespace {

/// Every scene that a child can reach, with the city as they first see it, narrators and all.
constexpr std::array SCENES{"StartupScreen",
                            "Video",
                            "Main",
                            "Tent",
                            "Workshop",
                            "01.PieceMovesScene",
                            "02.GameBasics",
                            "03.BasicMatesScene",
                            "04.SpecialMovesScene",
                            "05.Tactics",
                            "06.AdvancedMates",
                            "07.Draws",
                            "08.Strategy",
                            "09.Champions",
                            "SubLevelScene",
                            "BoardScene",
                            "Scales"};

/// The first frame of a scene at 1280x720, for which every picture and label is rasterised afresh, as when a child
/// arrives there. It must stay below 250 ms.
void PaintASceneAfresh(benchmark::State& state) {
    const char* scene = SCENES.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(scene);
    Player game;
    game.meetsNarrators = true;
    game.Launch(scene);
    game.Wait(Player::Duration(3));
    const Frame frame = game.CurrentRun().Draw();
    FileAssets assets;
    PangoTypography typography(assets);
    for (auto _ : state) Painter(assets, typography).PaintStill(frame, game.host.window.size);
}
BENCHMARK(PaintASceneAfresh)
    ->DenseRange(0, SCENES.size() - 1)
    ->ArgName("scene")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quillaby
