#include <benchmark/benchmark.h>

#include "hosts/desktop/painting/Painter.h"
#include "support/Player.h"
#include "support/Scenes.h"

namespace quillaby {
namespace {

/// The first frame of a scene at 1280x720, for which every picture and label is rasterised afresh, as when a child
/// arrives there, narrators and all. It must stay below 250 ms.
void PaintASceneAfresh(benchmark::State& state) {
    const char* scene = REACHABLE_SCENES.at(static_cast<std::size_t>(state.range(0)));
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
    ->DenseRange(0, REACHABLE_SCENES.size() - 1)
    ->ArgName("scene")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quillaby
