#pragma once

#include <string>
#include <vector>

#include "progress/document/ProgressRecords.h"
#include "puzzles/levels/Stage.h"
#include "puzzles/status/Money.h"

namespace quillaby {

/// One change for the account to take over. It may arrive there many times, and counts once by its id.
///
/// The fields of the other type are sent too, empty.
struct ProgressUpdate {
    std::string id;
    std::string type;
    std::string level;
    std::string stage;
    std::string sublevel;
    PuzzleProgress puzzleProgress;
    std::vector<Money> moneyDelta;

    static ProgressUpdate Solve(std::string level, std::string sublevel, PuzzleProgress result, Money reward);
    /// The coins that were paid are negative amounts.
    static ProgressUpdate Build(std::string level, Stage stage, std::vector<Money> paid);

    void Fields(JsonFields& field);
};

struct ProgressUpdateRequest {
    std::vector<ProgressUpdate> updates;  ///< Oldest first.

    void removeProcessed(const std::vector<std::string>& ids);
    void Fields(JsonFields& field) { field("updates", updates); }
};

struct ProgressUpdateResponse {
    /// The ids of the updates that the backend has stored.
    std::vector<std::string> updatesReceived;

    void Fields(JsonFields& field) { field("updatesReceived", updatesReceived); }
};

}  // namespace quillaby
