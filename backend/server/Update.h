#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/server/Document.h"
#include "puzzles/levels/Stage.h"
#include "puzzles/status/Money.h"

namespace quillaby::backend {

/// One change that the game reports: a stage that was bought, or else a better result at a puzzle.
struct Update {
    std::string id;
    std::string level;
    std::vector<Money> money;

    std::optional<Stage> stage;

    std::string sublevel;
    std::string puzzleId;
    double rate = 0;
    int tries = 0;
    int time = 0;

    /// Refuses a record that lacks what its type needs. What its type does not need may be missing, empty or null.
    static Update Read(const Document& record);
};

}  // namespace quillaby::backend
