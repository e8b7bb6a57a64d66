#pragma once

#include <vector>

#include "puzzles/status/ILevelStatus.h"
#include "puzzles/status/PuzzleStatus.h"

namespace quillaby {

class SubLevel;

/// Sums up the statuses of a sub-level's puzzles and passes their improvements on.
class SubLevelStatus : public ILevelStatus, public Tracked {
public:
    Event<ProgressChangedEvent&> ProgressChanged;
    quillaby::SubLevel& SubLevel;

    explicit SubLevelStatus(quillaby::SubLevel& subLevel) : SubLevel(subLevel) {}

    SubLevelStatus& Add(PuzzleStatus& puzzleStatus);

    int GetPlanned() const override { return static_cast<int>(puzzleStatuses_.size()); }
    int GetCompleted() const override;
    double GetSuccessRateWeighted() const override;
    double GetProgress() const override { return static_cast<double>(GetCompleted()) / GetPlanned(); }
    /// The plain mean of the best rates.
    double GetSuccessRate() const;

private:
    void OnPuzzleStatusChanged(ProgressChangedEvent& e);

    std::vector<const PuzzleStatus*> puzzleStatuses_;
};

}  // namespace quillaby
