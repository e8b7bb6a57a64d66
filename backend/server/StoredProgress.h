#pragma once

#include <string>
#include <vector>

#include "backend/server/Document.h"
#include "backend/server/Update.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby::backend {

/// An account's progress document while updates are applied to it. Whatever they do not touch stays as it was sent.
///
/// An update that raises nothing moves no coins, since a full upload may have contained it already.
class StoredProgress {
public:
    /// An empty text gives a city in ruins. Refuses a document of the first version, which has to be migrated first.
    StoredProgress(const std::string& text, const LevelFactory::Levels& curriculum);

    void Apply(const Update& update);
    std::string ToText() const { return document_.dump(); }

private:
    bool RaiseStage(const std::string& level, Stage stage);
    /// The game raises some buildings by itself and sends no update for that.
    void RaiseAutomaticStages();
    bool RaiseRate(const Update& update);
    void MoveCoins(const std::vector<Money>& money);

    Stage StageOf(const std::string& level);
    Document& LevelRecord(const std::string& name);
    Document& PuzzleRecords(const Update& update);
    Document& PuzzleRecord(const Update& update);
    /// The puzzles of the update's level that bear its id, in play order. Hardly ever more than one.
    std::vector<Puzzle*> Namesakes(const Update& update) const;

    const LevelFactory::Levels& curriculum_;
    Document document_;
};

}  // namespace quillaby::backend
