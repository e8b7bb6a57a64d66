#pragma once

#include <string>
#include <vector>

#include "backend/server/Document.h"
#include "backend/server/Update.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby::backend {

/// An account's progress document while updates are applied to it. Whatever they do not touch stays as it was sent.
///
/// The coins follow from the document and the catalogue alone: a better rate pays its rise at the level's reward, and
/// the next stage of a building costs what the city asks for it. What a device says that it earned or paid only tells
/// which coins it used. So an update that raises nothing moves no coins, however often it arrives.
class StoredProgress {
public:
    /// An empty text gives a city in ruins. Refuses a document of the first version, which has to be migrated first.
    StoredProgress(const std::string& text, const LevelFactory::Levels& curriculum);

    /// Whether the text is a document that updates can be applied to.
    static bool IsCurrent(const std::string& text);

    /// Changes nothing for a puzzle or level that the catalogue does not know, for a stage that is not the building's
    /// next, or for one that the wallet cannot pay.
    void Apply(const Update& update);
    /// Applies every result and stage of another document that is better than this one's, as updates would. Its
    /// wallet plays no part.
    void Merge(const Document& other);
    std::string ToText() const { return document_.dump(); }

private:
    /// The results of another document as updates, each for the puzzle that the game would give it, last first.
    std::vector<Update> ResultsIn(const Document& other) const;
    bool RaiseStage(const std::string& level, Stage stage);
    /// The game raises some buildings by itself and sends no update for that.
    void RaiseAutomaticStages();
    void Solve(const Update& update);
    void Build(const Update& update);
    void Credit(const Money& money);
    /// Takes what the device took when that adds up to the price and the wallet holds it; else pays as the wallet
    /// does, from the price's own coin first and then from the others.
    void Pay(const Money& price, const std::vector<Money>& taken);
    void CountTransaction();

    const Level* LevelNamed(const std::string& name) const;
    /// As the city prices it: a share of what the level's puzzles of the stage's coin pay at best.
    static Money PriceOf(const Level& level, Stage stage);
    /// What the catalogue pays for a puzzle's rate to rise so far.
    static Money RewardFor(const Level& level, const Puzzle& puzzle, double rise);
    double WorthInBronze() const;

    Stage StageOf(const std::string& level);
    Document& LevelRecord(const std::string& name);
    Document& PuzzleRecords(const Update& update);
    Document& PuzzleRecord(const Update& update, const std::vector<Puzzle*>& namesakes,
                           std::vector<Puzzle*>::const_iterator solved);
    /// The puzzles of the update's level that bear its id, in play order. Hardly ever more than one.
    std::vector<Puzzle*> Namesakes(const Update& update) const;

    const LevelFactory::Levels& curriculum_;
    Document document_;
};

}  // namespace quillaby::backend
