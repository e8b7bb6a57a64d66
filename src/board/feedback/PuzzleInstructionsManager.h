#pragma once

#include <string>

#include "runtime/base/PerRun.h"

namespace quillaby {

/// Finds the words that explain the puzzle being played.
class PuzzleInstructionsManager {
public:
    static PuzzleInstructionsManager& Instance() { return PerRun<PuzzleInstructionsManager>(); }

    /// The puzzle's own key, or else its sub-level's, or else its level's. Empty when there is none.
    std::string GetKey() const;
};

}  // namespace quillaby
