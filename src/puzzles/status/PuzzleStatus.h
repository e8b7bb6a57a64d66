#pragma once

#include "puzzles/status/ProgressChangedEvent.h"
#include "runtime/base/Event.h"

namespace quillaby {

class Puzzle;

/// How well the child has done at one puzzle. Only a better result than the best so far pays, and only the difference.
class PuzzleStatus {
public:
    /// The lowest and the highest rate of a solved puzzle.
    static constexpr double MIN_COMPLETED = 20;
    static constexpr double MAX_RATE = 100;

    /// Raised when the best rate rises.
    Event<ProgressChangedEvent&> StatusChanged;

    /// In the present showing: one for each wrong move and one for the solving move.
    int Attempts = 0;
    /// Sent with every result, though nothing measures it.
    int TimeConsumed = 0;
    /// 0 until the puzzle is solved.
    double bestRate = 0;
    bool solvedAtLeastOnce = false;
    quillaby::CoinType CoinType = quillaby::CoinType::Bronze;
    quillaby::Puzzle& Puzzle;
    /// The share of the rate that each extra attempt costs.
    double FailureCoefficient = 0.2;

    explicit PuzzleStatus(quillaby::Puzzle& puzzle) : Puzzle(puzzle) {}

    /// Counts an attempt; from the second on, it also tells the bus, so that help can be offered.
    void WrongMove();
    /// Counts the solving attempt. The reward has been paid by the time it returns.
    void CorrectSolution();
    /// Rates the attempts so far, keeps the better of that and the best rate, and returns it.
    double CalculateSuccessRate();
    /// Starts a new showing. The best rate stays.
    void Reset() { Attempts = 0; }

    /// Restores a stored rate, with the attempts that it stands for. It raises nothing, so it pays nothing.
    void SetSuccessRate(double rate);
    double GetSuccessRate() const { return bestRate; }
    bool IsCompleted() const { return solvedAtLeastOnce; }

private:
    static int AttemptsFor(double rate);
};

}  // namespace quillaby
