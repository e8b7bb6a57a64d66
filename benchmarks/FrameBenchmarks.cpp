#include <array>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/SceneChanger.h"
#include "hosts/desktop/painting/Painter.h"
#include "support/Player.h"

namespace quillaby {
namespace {

/// The scenes with the most going on: the city as a child first sees it, with the narrators arriving, a level's
/// lessons, a puzzle on the board, and the balance lesson.
constexpr std::array BUSY_SCENES{"Main", "01.PieceMovesScene", "BoardScene", "Scales"};

/// A game at 1280x720 in a scene, narrators and all, with a painter of its own.
class PaintedGame {
public:
    explicit PaintedGame(std::string_view scene, bool withNarrators = true) {
        game.meetsNarrators = withNarrators;
        game.Launch(scene);
        Show();  // Everything on the screen has its pictures now.
    }

    /// Waits for the scene and paints its first frame.
    void Open(const std::string& scene) {
        SceneChanger::LoadScene(scene);
        while (game.SceneName() != scene) game.Step();
        Show();
    }

    /// Paints the next frame, and returns the share of the window that changed.
    double Show() {
        double changed = 0;
        for (const PixelBox& box : painter.Paint(game.CurrentRun().Draw(), game.host.window.size)) {
            changed += static_cast<double>(box.Width()) * box.Height();
        }
        return changed / (game.host.window.size.x * game.host.window.size.y);
    }

    Player game;
    FileAssets assets;
    PangoTypography typography{assets};
    Painter painter{assets, typography};
};

const char* BusyScene(const benchmark::State& state, int argument = 0) {
    return BUSY_SCENES.at(static_cast<std::size_t>(state.range(argument)));
}

/// The game's logic for one frame: input, updates, routines, bodies and deletions. It must stay below 0.5 ms.
void RunAFrame(benchmark::State& state) {
    PaintedGame painted(BusyScene(state));
    state.SetLabel(BusyScene(state));
    for (auto _ : state) painted.game.Step();
}
BENCHMARK(RunAFrame)
    ->DenseRange(0, BUSY_SCENES.size() - 1)
    ->ArgName("scene")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// A step of logic and the collection of a frame, with the caches emptied before them, as the painter, the window and
/// the other threads leave them between two frames in the real game.
void RunAFrameFromColdCaches(benchmark::State& state) {
    constexpr std::size_t LARGER_THAN_THE_CACHES = 64 << 20;
    constexpr std::size_t CACHE_LINE = 64;
    PaintedGame painted(BusyScene(state));
    state.SetLabel(BusyScene(state));
    std::vector<char> elsewhere(LARGER_THAN_THE_CACHES);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t at = 0; at < elsewhere.size(); at += CACHE_LINE) ++elsewhere[at];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        painted.game.Step();
        benchmark::DoNotOptimize(painted.game.CurrentRun().Draw());
    }
}
BENCHMARK(RunAFrameFromColdCaches)
    ->DenseRange(0, BUSY_SCENES.size() - 1)
    ->ArgName("scene")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// A frame collected and painted, where only what moved is painted again. It must stay below 8 ms. `changed` is the
/// share of the window that was painted again.
void DrawAFrame(benchmark::State& state) {
    PaintedGame painted(BusyScene(state));
    state.SetLabel(BusyScene(state));
    double changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        painted.game.Step();
        state.ResumeTiming();
        changed += painted.Show();
    }
    state.counters["changed"] = benchmark::Counter(changed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DrawAFrame)
    ->DenseRange(0, BUSY_SCENES.size() - 1)
    ->ArgName("scene")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// A frame of the city at rest, once the narrators have gone, as the window takes it: a step, the frame's collection,
/// and its painting for the eye. The arrow over the next building hops, the hippopotamus sways, birds fly and smoke
/// rises, so that most frames are painted. `painted` is the share of frames that were.
void RestAFrame(benchmark::State& state) {
    PaintedGame painted("Main", false);
    painted.game.Wait(2s);
    double shown = 0;
    for (auto _ : state) {
        painted.game.Step();
        const Frame frame = painted.game.CurrentRun().Draw();
        shown += painted.painter.PaintForTheEye(frame, painted.game.host.window.size, 1).empty() ? 0 : 1;
    }
    state.counters["painted"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RestAFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly();

/// From the tap that leaves the tent to the first picture of a scene: building it, its first frames of logic, and
/// painting them. With `again`, the scene was opened before in the same run, and the painter still has its pictures.
/// The first opening must stay below 250 ms, and a later one below 30 ms.
void OpenAScene(benchmark::State& state) {
    const bool again = state.range(0) != 0;
    const std::string scene = BusyScene(state, 1);
    state.SetLabel(scene);
    std::optional<PaintedGame> painted;
    for (auto _ : state) {
        state.PauseTiming();
        painted.reset();
        painted.emplace("Tent");
        if (again) {
            painted->Open(scene);
            painted->Open("Tent");
        }
        state.ResumeTiming();
        painted->Open(scene);
    }
}
BENCHMARK(OpenAScene)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"again", "scene"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
}  // namespace quillaby
