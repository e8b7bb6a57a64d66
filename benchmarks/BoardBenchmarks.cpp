#include <cstddef>

#include <benchmark/benchmark.h>

#include "board/BoardManager.h"
#include "chess/Board.h"
#include "hosts/desktop/painting/Painter.h"
#include "hosts/desktop/painting/RasterCache.h"
#include "support/ChessPlayer.h"

namespace quillaby {
namespace {

/// Every puzzle, restart and take-back replaces the four layers. With all 32 pieces, and with the frame that starts the
/// new objects and deletes the old, it must stay below 2 ms and rasterise nothing again.
void SetUpAPosition(benchmark::State& state) {
    ChessPlayer game;
    game.Launch("BoardScene");
    BoardManager& board = game.Board();
    FileAssets assets;
    PangoTypography typography(assets);
    Painter painter(assets, typography);
    const auto rastersAfterPainting = [&] {
        painter.Paint(game.CurrentRun().Draw(), game.host.window.size);
        return painter.Cache().RastersMade();
    };

    const std::size_t before = rastersAfterPainting();
    for (auto _ : state) {
        board.SetPosition(ChessEngine::Board::START_FEN);
        game.Step();
    }
    const std::size_t rasterised = rastersAfterPainting() - before;
    state.counters["rasterised"] = static_cast<double>(rasterised);
    if (rasterised > 0) state.SkipWithError("A picture was rasterised again");
}
BENCHMARK(SetUpAPosition)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillaby
