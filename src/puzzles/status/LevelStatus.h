/*
 * Keeps pointers to the added statuses and works out each figure afresh on request, so a change in
 * a sub-level shows at once. Counts are totals; the rate and the progress are plain means.
 */
#pragma once

#include <vector>

#include "puzzles/status/SubLevelStatus.h"

namespace quillaby {

/// Sums up several sub-levels. In the rate and the progress each counts once, whatever its size.
class LevelStatus : public ILevelStatus {
public:
    // Only the address is kept, so the status must outlive this object.
    LevelStatus& Add(const SubLevelStatus& status) {
        subLevelStatuses_.push_back(&status);
        return *this;
    }

    int GetPlanned() const override { return Sum(&ILevelStatus::GetPlanned); }
    int GetCompleted() const override { return Sum(&ILevelStatus::GetCompleted); }
    double GetSuccessRateWeighted() const override { return Mean(&ILevelStatus::GetSuccessRateWeighted); }
    double GetProgress() const override { return Mean(&ILevelStatus::GetProgress); }

private:
    template <class Number>
    Number Sum(Number (ILevelStatus::*measure)() const) const {
        Number sum = 0;
        for (const ILevelStatus* status : subLevelStatuses_) sum += (status->*measure)();
        return sum;
    }

    // Rates of 100 and 50 give 75, even for one puzzle against twenty.
    double Mean(double (ILevelStatus::*measure)() const) const {
        return Sum(measure) / static_cast<double>(subLevelStatuses_.size());
    }

    std::vector<const ILevelStatus*> subLevelStatuses_;
};

}  // namespace quillaby
