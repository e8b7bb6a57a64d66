#include <algorithm>
#include <chrono>
#include <iostream>

#include <benchmark/benchmark.h>

#include "chess/Perft.h"
#include "chess/players/PieceCapturingPlayEngine.h"

namespace ChessEngine {
namespace {

void PerftFiveFromTheStart(benchmark::State& state) {
    const Board start(Board::START_FEN);
    for (auto _ : state) benchmark::DoNotOptimize(Perft(start, 5));
}
BENCHMARK(PerftFiveFromTheStart)->Unit(benchmark::kMillisecond);

/// Plays the opponent against itself and adds the milliseconds that each answer took.
void TimeOneGame(std::mt19937& random, std::vector<double>& times) {
    constexpr int PLIES = 120;
    PieceCapturingPlayEngine players[] = {{Color::White, random}, {Color::Black, random}};
    for (auto& player : players) player.Depth = 2;
    Board board(Board::START_FEN);
    for (int ply = 0; ply < PLIES; ++ply) {
        const auto asked = std::chrono::steady_clock::now();
        const std::string answer = players[ply % 2].Play(board);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
        if (answer == PlayEngine::RESIGN || answer == PlayEngine::STALEMATE) return;
        board.move(answer);
    }
}

/// The search runs between two frames, so what counts is not the mean but the slow answers: `p99_ms` must stay
/// below 16.
void OpponentAnswersInItsOwnGames(benchmark::State& state) {
    std::mt19937 random(1);
    std::vector<double> times;
    auto* console = std::cout.rdbuf(nullptr);
    for (auto _ : state) TimeOneGame(random, times);
    std::cout.rdbuf(console);

    std::sort(times.begin(), times.end());
    state.counters["answers"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(OpponentAnswersInItsOwnGames)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ChessEngine
