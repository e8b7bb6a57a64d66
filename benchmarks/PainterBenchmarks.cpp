#include <benchmark/benchmark.h>

#include "hosts/desktop/painting/Painter.h"

namespace quillaby {
namespace {

/// The city's land and seven temples at 1280x720, under a shower of spinning sprites.
class BusyCity {
public:
    static constexpr Vec2 SIZE{1280, 720};

    Frame At(int step, float veil) const {
        Frame frame{BoxDraw{{{}, SIZE}, Color::Black()}, SpriteDraw{&land_, Affine::Of({-360, 0}, {2001, 720})}};
        float left = 0;
        for (const SpriteInfo& temple : temples_) {
            frame.emplace_back(SpriteDraw{&temple, Affine::Of({left, 100 + left / 3}, {220, 220})});
            left += 175;
        }
        for (int index = 0; index < 60; ++index) {
            const auto phase = static_cast<float>(step + 37 * index);
            const Vec2 place{static_cast<float>(index) * 21, std::fmod(phase * 5, SIZE.y)};
            frame.emplace_back(SpriteDraw{&star_, Affine::Of(place, {50 * std::cos(phase / 9), 50}, phase)});
        }
        frame.emplace_back(BoxDraw{{{}, SIZE}, Color::Black().WithAlpha(veil)});
        return frame;
    }

    FileAssets assets;
    PangoTypography typography{assets};

private:
    SpriteInfo land_{"city/landscape"};
    SpriteInfo star_{"ui/star"};
    std::vector<SpriteInfo> temples_{{"city/temple2/gold"}, {"city/temple3/gold"}, {"city/temple4/gold"},
                                     {"city/temple5/gold"}, {"city/temple6/gold"}, {"city/temple7/gold"},
                                     {"city/temple8/gold"}};
};

/// A scene's first frame, for which every picture is rasterised. It must stay below 250 ms.
void PaintANewScene(benchmark::State& state) {
    BusyCity city;
    for (auto _ : state) Painter(city.assets, city.typography).Paint(city.At(0, 0), BusyCity::SIZE);
}
BENCHMARK(PaintANewScene)->Unit(benchmark::kMillisecond)->UseRealTime();

/// With `fading`, a veil over everything changes as well, so that no pixel is spared. It must stay below 8 ms.
void PaintABusyFrame(benchmark::State& state) {
    BusyCity city;
    Painter painter(city.assets, city.typography);
    int step = 0;
    painter.Paint(city.At(step, 0), BusyCity::SIZE);
    for (auto _ : state) {
        ++step;
        painter.Paint(city.At(step, static_cast<float>(state.range(0) * (step % 50 + 1)) / 100), BusyCity::SIZE);
    }
}
BENCHMARK(PaintABusyFrame)->ArgName("fading")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillaby
