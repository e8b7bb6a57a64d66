/*
 * Converts an old document by walking the current catalogue and looking up the old records by
 * name. Old names that the catalogue lacks are dropped, and levels that the old document lacks
 * keep the default stage and zero rates.
 */
#include "progress/developer/ProgressUpgrader.h"

#include <algorithm>

#include "puzzles/levels/LevelFactory.h"

namespace quillaby {
namespace {

template <class Record>
const Record* FirstNamed(const std::vector<Record>& records, std::string Record::*nameOf, const std::string& name) {
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const Record& record) { return record.*nameOf == name; });
    // Points into the caller's vector, so it holds only while that vector is alive and unchanged.
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

GameProgress ProgressUpgrader::UpgradeProgress(const GameProgressV1& gp) {
    GameProgress document = GameProgress::GetDefault();
    document.wallet = gp.wallet;
    for (LevelProgress& level : document.levels) {
        const auto* old = FirstNamed(gp.levels, &LevelProgressV1::LevelName, level.LevelName);
        if (old) level.Stage = old->Stage;
        // The name came from the catalogue through GetDefault, so the result is used without a
        // null check.
        for (const auto& subLevel : LevelFactory::GetLevel(level.LevelName)->GetAllSubLevels()) {
            const auto* rates =
                old ? FirstNamed(old->Sublevels, &SublevelProgressV1::SublevelName, subLevel->Name) : nullptr;
            level.Sublevels.push_back(UpgradeSublevel(*subLevel, rates));
        }
    }
    return document;
}

SublevelProgress ProgressUpgrader::UpgradeSublevel(const SubLevel& subLevel, const SublevelProgressV1* old) {
    const PuzzleList& puzzles = subLevel.GetPuzzles();
    // Four rates for five puzzles don't fit: the mismatch is logged and all five get 0. A missing
    // old record gives zeros too, but without a log entry.
    const bool fits = old && old->Progresses.size() == puzzles.size();
    if (old && !fits) Log::Error("Discrepancy! {}", old->SublevelName);

    SublevelProgress record{subLevel.Name};
    for (std::size_t place = 0; place < puzzles.size(); ++place) {
        record.Puzzles.push_back({puzzles[place]->Id, fits ? old->Progresses[place] : 0});
    }
    return record;
}

}  // namespace quillaby
