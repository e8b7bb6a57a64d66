#pragma once

namespace quillaby {

/// Progress over a group of puzzles. For an empty group the rate and the progress are not a number.
class ILevelStatus {
public:
    virtual ~ILevelStatus() = default;

    /// How many puzzles there are, and how many have been solved at least once.
    virtual int GetPlanned() const = 0;
    virtual int GetCompleted() const = 0;
    /// From 0 to 100, each puzzle weighing as much as its coin.
    virtual double GetSuccessRateWeighted() const = 0;
    /// The solved share, from 0 to 1.
    virtual double GetProgress() const = 0;
};

}  // namespace quillaby
