/*
 * Listens to each added puzzle, stamps its events with this sub-level and raises them again. The
 * figures are read from the puzzles' statuses on request.
 */
#include "puzzles/status/SubLevelStatus.h"

namespace quillaby {

SubLevelStatus& SubLevelStatus::Add(PuzzleStatus& puzzleStatus) {
    puzzleStatuses_.push_back(&puzzleStatus);
    puzzleStatus.StatusChanged.Subscribe(*this, &SubLevelStatus::OnPuzzleStatusChanged);
    return *this;
}

void SubLevelStatus::OnPuzzleStatusChanged(ProgressChangedEvent& e) {
    // Handlers receive this same event by reference, so the field is set before the raise.
    e.SubLevelStatus = this;
    ProgressChanged.Raise(e);
}

int SubLevelStatus::GetCompleted() const {
    int completed = 0;
    for (const PuzzleStatus* status : puzzleStatuses_) completed += status->IsCompleted() ? 1 : 0;
    return completed;
}

// Gold at 100 and Bronze at 50 give (4 * 100 + 1 * 50) / 5 = 90, where the plain mean is 75.
double SubLevelStatus::GetSuccessRateWeighted() const {
    double rates = 0;
    double weights = 0;
    for (const PuzzleStatus* status : puzzleStatuses_) {
        rates += CoinValue(status->CoinType) * status->bestRate;
        weights += CoinValue(status->CoinType);
    }
    return rates / weights;
}

double SubLevelStatus::GetSuccessRate() const {
    double rates = 0;
    for (const PuzzleStatus* status : puzzleStatuses_) rates += status->bestRate;
    return rates / GetPlanned();
}

}  // namespace quillaby
