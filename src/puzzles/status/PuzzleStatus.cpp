/*
 * Turns the number of attempts into a rate, and raises an event when a solution beats the best
 * rate so far.
 */
#include "puzzles/status/PuzzleStatus.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"

namespace quillaby {

void PuzzleStatus::WrongMove() {
    if (++Attempts > 1) EventManager::Instance().Publish(EventManager::SECOND_FAILURE, this);
}

void PuzzleStatus::CorrectSolution() {
    // Read first, because the calculation below overwrites it.
    const double before = bestRate;
    ++Attempts;
    solvedAtLeastOnce = true;
    const double gain = CalculateSuccessRate() - before;
    if (gain <= 0) return;
    ProgressChangedEvent event{.PuzzleStatus = this, .IsCompleted = true, .ChangedData = {{CoinType, gain}, gain}};
    StatusChanged.Raise(event);
}

double PuzzleStatus::CalculateSuccessRate() {
    // The first attempt is free: at a coefficient of 0.2, three attempts give (1 - 0.4) * 100 =
    // 60.
    const int failures = std::max(0, Attempts - 1);
    const double rate = std::nearbyint((1 - FailureCoefficient * failures) * MAX_RATE);
    bestRate = std::max(bestRate, std::clamp(rate, MIN_COMPLETED, MAX_RATE));
    return bestRate;
}

void PuzzleStatus::SetSuccessRate(double rate) {
    bestRate = std::nearbyint(rate);
    if (bestRate >= 0) solvedAtLeastOnce = bestRate > 0;
    Attempts = AttemptsFor(bestRate);
}

// Reverses the default rating. The bounds are exclusive: 60 gives 3 attempts, which rate 60 again.
int PuzzleStatus::AttemptsFor(double rate) {
    if (rate > 80) return 1;
    if (rate > 60) return 2;
    if (rate > 40) return 3;
    if (rate > 20) return 4;
    return rate == 0 ? 0 : 5;
}

}  // namespace quillaby
