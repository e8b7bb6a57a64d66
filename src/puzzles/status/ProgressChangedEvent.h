#pragma once

#include "puzzles/status/Money.h"

namespace quillaby {

struct LevelSettings;
class PuzzleStatus;
class SubLevelStatus;

struct ChangedData {
    /// The reward. It starts as the rise of the rate, and the level scales it by its multiplier.
    Money MoneyDelta;
    double SuccessRateDelta = 0;
};

/// A rise of a puzzle's best rate. It travels from the puzzle's status through the sub-level and the level, each of
/// which fills in its own field, and is complete when `LevelStatusManager` raises it.
struct ProgressChangedEvent {
    const quillaby::LevelSettings* LevelSettings = nullptr;
    const quillaby::PuzzleStatus* PuzzleStatus = nullptr;
    const quillaby::SubLevelStatus* SubLevelStatus = nullptr;
    bool IsCompleted = false;
    quillaby::ChangedData ChangedData;
};

}  // namespace quillaby
