#include <benchmark/benchmark.h>

#include "puzzles/levels/LevelFactory.h"

namespace quillaby {
namespace {

/// Every launch makes all puzzles and parses their solutions before its first frame. It must stay below 10 ms.
void BuildTheCatalogue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LevelFactory::BuildDictionary());
}
BENCHMARK(BuildTheCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillaby
