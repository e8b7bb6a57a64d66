/*
 * Moves progress between the live model and a document, in both directions, and turns a document
 * into updates. Saving reads the wallet, the city and the puzzles and returns JSON; loading checks
 * the stages first, then sets wallet, stages and results in that order. Puzzle records are pooled
 * by id over the whole document, so the names of their sub-levels play no part in loading.
 */
#include "progress/document/GameProgress.h"

#include <set>

#include "progress/stages/CityStagesManager.h"
#include "progress/stages/UpgradesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

GameProgress GameProgress::GetDefault() {
    GameProgress document;
    // Makes the wallet present with zeros. Loading this document therefore empties the live
    // wallet, while an absent one would leave it alone.
    document.wallet.emplace();
    for (const auto& level : LevelFactory::GetAllLevels()) {
        document.levels.push_back({level->Name(), std::string(StageName(Stage::Ruin))});
    }
    return document;
}

GameProgress GameProgress::GetDefaultOrig() {
    GameProgress document = GetDefault();
    std::set<std::string> everywhere;
    for (LevelProgress& level : document.levels) {
        for (const auto& subLevel : LevelFactory::GetLevel(level.LevelName)->GetAllSubLevels()) {
            SublevelProgress record{subLevel->Name};
            // Starts anew for each sub-level, while the outer set spans all levels. An id repeated
            // within one sub-level logs both messages; one repeated in another sub-level logs only
            // the warning.
            std::set<std::string> here;
            for (const auto& puzzle : subLevel->GetPuzzles()) {
                const std::string& id = puzzle->Id;
                if (!here.insert(id).second) Log::Error("Duplicate LocalId: {} id: {}", subLevel->Name, id);
                if (!everywhere.insert(id).second) Log::Warning("Duplicate GlobalId: {} id: {}", subLevel->Name, id);
                record.Puzzles.push_back({id, puzzle->Status.bestRate});
            }
            level.Sublevels.push_back(std::move(record));
        }
    }
    return document;
}

std::string GameProgress::SaveGameData() {
    SaveWalletData();
    // Without this, a second save into the same document would list each level twice.
    levels.clear();
    for (const auto& level : LevelFactory::GetAllLevels()) {
        const Stage stage = CityStagesManager::Instance().GetStageIncludingPending(level->Name());
        LevelProgress record{level->Name(), std::string(StageName(stage))};
        for (const auto& subLevel : level->GetAllSubLevels()) {
            auto results = ResultsOf(*subLevel);
            // A sub-level without results is left out, but its level is still recorded, because
            // the stage has to be kept.
            if (!results.empty()) record.Sublevels.push_back({subLevel->Name, std::move(results)});
        }
        levels.push_back(std::move(record));
    }
    return Json::ToText(*this);
}

// Collects a record for each puzzle first and drops the unplayed ids afterwards, since a later
// puzzle with the same id may be the one that has a result.
std::vector<PuzzleProgress> GameProgress::ResultsOf(const SubLevel& subLevel) {
    std::vector<PuzzleProgress> records;
    std::set<std::string> played;
    for (const auto& puzzle : subLevel.GetPuzzles()) {
        records.push_back({puzzle->Id, puzzle->Status.bestRate, puzzle->Status.Attempts});
        if (records.back().HasResult()) played.insert(puzzle->Id);
    }
    // Goes by id, not by the record's own result. If x has rates 80 and 0 and y has 0, both x
    // records stay and y goes. Without the 0, loading would hand the 80 to the later x.
    std::erase_if(records, [&](const PuzzleProgress& record) { return !played.contains(record.id); });
    return records;
}

void GameProgress::SaveWalletData() {
    const WalletManager& live = WalletManager::Instance();
    wallet = {.Bronze = WholeCoins(live.Get(CoinType::Bronze)),
              .Silver = WholeCoins(live.Get(CoinType::Silver)),
              .Gold = WholeCoins(live.Get(CoinType::Gold)),
              .Transactions = live.Transactions};
}

void GameProgress::Check() const {
    for (const LevelProgress& level : levels) CityStagesManager::RequireStage(level.Stage);
}

void GameProgress::LoadGameData() const {
    // Comes before the first change, so that a bad stage in a later level can't leave the model
    // half loaded.
    Check();
    LoadWalletData();
    CityStagesManager& city = CityStagesManager::Instance();
    // Setting a stage consults the other levels, so the city has to know them all before the first is set.
    for (const auto& level : LevelFactory::GetAllLevels()) city.GetStage(level->Name());
    for (const LevelProgress& level : levels) city.SetStage(level.LevelName, level.Stage);
    LoadResults();
}

void GameProgress::LoadWalletData() const {
    if (!wallet) return;
    WalletManager& live = WalletManager::Instance();
    live.Set(CoinType::Bronze, wallet->Bronze);
    live.Set(CoinType::Silver, wallet->Silver);
    live.Set(CoinType::Gold, wallet->Gold);
    live.Transactions = wallet->Transactions;
    // Called once, after the three coins and the transaction count are all in place.
    live.OnWalletUpdated();
}

void GameProgress::LoadResults() const {
    // Used as a stack for each id: records are pushed in document order and taken from the back.
    std::map<std::string, std::vector<PuzzleProgress>> unclaimed;
    for (const PuzzleProgress& record : AllRecords()) unclaimed[record.id].push_back(record);

    for (const auto& level : LevelFactory::GetAllLevels()) {
        const auto puzzles = level->GetPuzzles();
        // Walks backwards to meet the records from their end. If a level has an id twice and the
        // records are 40 and 90, the later puzzle gets 90 and the earlier one 40. With the 90
        // alone, the earlier one gets the empty record, which clears its old result.
        for (auto puzzle = puzzles.rbegin(); puzzle != puzzles.rend(); ++puzzle) {
            auto& records = unclaimed[(*puzzle)->Id];
            SetPuzzle(**puzzle, records.empty() ? GetEmpty() : records.back());
            if (!records.empty()) records.pop_back();
        }
    }
}

// Checks before it clears, since a throw after the clearing would lose the live results. The empty
// document then resets each puzzle but touches neither wallet nor stages.
void GameProgress::ResetAndLoadGameData() const {
    Check();
    GameProgress().LoadResults();
    LoadGameData();
}

std::vector<PuzzleProgress> GameProgress::AllRecords() const {
    std::vector<PuzzleProgress> records;
    for (const LevelProgress& level : levels) {
        for (const SublevelProgress& sublevel : level.Sublevels) {
            records.insert(records.end(), sublevel.Puzzles.begin(), sublevel.Puzzles.end());
        }
    }
    return records;
}

GameProgress::RecordsById GameProgress::GetPuzzlesMap() const {
    return GetPuzzlesMap([](const PuzzleProgress&) { return true; });
}

GameProgress::RecordsById GameProgress::GetPuzzlesMap(const std::function<bool(const PuzzleProgress&)>& filter) const {
    RecordsById records;
    for (const PuzzleProgress& record : AllRecords()) {
        // The filter runs before the overwrite, so the last accepted record wins. With rates 60
        // and 0 for one id, a filter for positive rates keeps the 60.
        if (filter(record)) records[record.id] = record;
    }
    return records;
}

void GameProgress::SetPuzzle(Puzzle& p, const PuzzleProgress& pp) {
    p.Status.SetSuccessRate(pp.rate);
    p.Status.Attempts = pp.tries;
}

void GameProgress::Fields(JsonFields& field) {
    field("version", version);
    field("lastUpdated", lastUpdated);
    field("updates", updates);
    field("levels", levels);
    field("wallet", wallet);
}

// Gathers solves and purchases in separate lists, so that the coins of all levels are earned
// before any are spent.
std::vector<ProgressUpdate> GameProgress::AsUpdates() const {
    std::vector<ProgressUpdate> solves;
    std::vector<ProgressUpdate> purchases;
    const auto puzzles = LevelFactory::GetPuzzlesMap();
    for (const LevelProgress& level : levels) {
        const Level* known = LevelFactory::GetLevel(level.LevelName);
        if (!known) continue;
        // As the level scales a reward, in single precision.
        const float share = known->GetLeveltSettings().Multiplier / 100;
        for (const SublevelProgress& subLevel : level.Sublevels) {
            for (const PuzzleProgress& result : subLevel.Puzzles) {
                const auto puzzle = puzzles.find(result.id);
                // A rate of 0 has earned nothing, and a puzzle outside the catalogue has no coin
                // type to pay in.
                if (result.rate <= 0 || puzzle == puzzles.end()) continue;
                // With a multiplier of 200 the share is 2, so a rate of 80 pays 160 coins of the
                // puzzle's type.
                solves.push_back(ProgressUpdate::Solve(level.LevelName, subLevel.SublevelName, result,
                                                       {puzzle->second->Status.CoinType, result.rate * share}));
            }
        }
        // Such a level yields no purchases. The test stands after the solves, which count all the
        // same.
        if (known->GetLeveltSettings().AutomaticallyUpdated) continue;
        const int stage = static_cast<int>(ParseStage(level.Stage).value_or(Stage::Ruin));
        // One purchase for each stage from Bronze up to and including the one reached, so the
        // stages are bought in order.
        for (int bought = static_cast<int>(Stage::Bronze); bought <= stage; ++bought) {
            std::vector<Money> paid;
            // Without a known upgrade the payment list stays empty, but the update is still made
            // and the stage isn't lost.
            if (const UpgradePtr upgrade = UpgradesManager::Instance().GetUpgrade(level.LevelName, Stage(bought))) {
                paid.push_back(upgrade->Price.Negate());
            }
            purchases.push_back(ProgressUpdate::Build(level.LevelName, Stage(bought), std::move(paid)));
        }
    }
    solves.insert(solves.end(), std::make_move_iterator(purchases.begin()), std::make_move_iterator(purchases.end()));
    return solves;
}

}  // namespace quillaby
