/*
 * Makes the two kinds of update, each under a new GUID, and drops from a request those that were
 * acknowledged. The id ties the steps together: it is set once at creation, written with the other
 * fields, and compared when answers come back.
 */
#include "progress/document/ProgressUpdate.h"

#include <set>

#include "runtime/host/Host.h"

namespace quillaby {

ProgressUpdate ProgressUpdate::Solve(std::string level, std::string sublevel, PuzzleProgress result, Money reward) {
    // Each call draws a new id, so a retry has to send the same object again; a rebuilt one would
    // count as another change.
    return {.id = Host::Current().crypto.NewGuid(),
            .type = "SOLVE",
            .level = std::move(level),
            .sublevel = std::move(sublevel),
            .puzzleProgress = std::move(result),
            .moneyDelta = {reward}};
}

ProgressUpdate ProgressUpdate::Build(std::string level, Stage stage, std::vector<Money> paid) {
    return {.id = Host::Current().crypto.NewGuid(),
            .type = "BUILD",
            .level = std::move(level),
            .stage = std::string(StageName(stage)),
            .moneyDelta = std::move(paid)};
}

void ProgressUpdate::Fields(JsonFields& field) {
    field("id", id);
    field("type", type);
    field("level", level);
    field("stage", stage);
    field("sublevel", sublevel);
    field("puzzleProgress", puzzleProgress);
    field("moneyDelta", moneyDelta);
}

void ProgressUpdateRequest::removeProcessed(const std::vector<std::string>& ids) {
    const std::set<std::string> processed(ids.begin(), ids.end());
    // Ids that match nothing are ignored, and the updates that remain keep their order.
    std::erase_if(updates, [&](const ProgressUpdate& update) { return processed.contains(update.id); });
}

}  // namespace quillaby
