/*
 * Keeps a level's sub-levels in order, finds them by name and gathers figures about their puzzles.
 * Progress reported by a sub-level passes through the level, which scales the reward and raises
 * the event again on the shared LevelStatusManager. Stage thresholds rest on coin weights that are
 * summed once and then kept.
 */
#include "puzzles/levels/Level.h"

#include <algorithm>

#include "puzzles/status/LevelStatus.h"
#include "puzzles/status/LevelStatusManager.h"

namespace quillaby {

Level& Level::AddSubLevel(std::unique_ptr<SubLevel> subLevel) {
    // The status lives in the heap object, so the subscription survives the move of the pointer
    // below.
    subLevel->Status.ProgressChanged.Subscribe(*this, &Level::OnProgressChanged);
    const auto namesake = std::find_if(subLevelsMap_.begin(), subLevelsMap_.end(),
                                       [&](const auto& other) { return other->Name == subLevel->Name; });
    auto& place = namesake == subLevelsMap_.end() ? subLevelsMap_.emplace_back() : *namesake;
    place = std::move(subLevel);
    // A replacement leaves its neighbours pointing at the old object, so all links are set again.
    LinkSubLevels();
    return *this;
}

Level& Level::AddSubLeveles(SubLevelList subLevels) {
    for (auto& subLevel : subLevels) AddSubLevel(std::move(subLevel));
    return *this;
}

void Level::LinkSubLevels() {
    for (std::size_t index = 1; index < subLevelsMap_.size(); ++index) {
        subLevelsMap_[index - 1]->Next = subLevelsMap_[index].get();
        subLevelsMap_[index]->Previous = subLevelsMap_[index - 1].get();
    }
}

SubLevel* Level::GetSubLevel(std::string_view name) const {
    for (const auto& subLevel : subLevelsMap_) {
        if (subLevel->Name == name) return subLevel.get();
    }
    Log::Warning("Key not found: {}", name);
    return nullptr;
}

SubLevel* Level::GetCurrentSublevel() {
    if (CurrentSubLevelName.empty()) {
        if (subLevelsMap_.empty()) return nullptr;
        // The choice is stored, so later calls find it by name even if the order changes.
        CurrentSubLevelName = subLevelsMap_.front()->Name;
    }
    return GetSubLevel(CurrentSubLevelName);
}

std::vector<Puzzle*> Level::GetPuzzles() const {
    return GetPuzzles([](const Puzzle&) { return true; });
}

std::vector<Puzzle*> Level::GetPuzzles(const PuzzleFilter& filter) const {
    std::vector<Puzzle*> puzzles;
    for (const auto& subLevel : subLevelsMap_) {
        const auto matching = subLevel->GetPuzzles(filter);
        puzzles.insert(puzzles.end(), matching.begin(), matching.end());
    }
    return puzzles;
}

std::vector<Puzzle*> Level::GetSolvedPuzzles() const {
    return GetPuzzles([](const Puzzle& puzzle) { return puzzle.Status.IsCompleted(); });
}

void Level::OnProgressChanged(ProgressChangedEvent& e) {
    e.LevelSettings = &settings_;
    // The event is changed in place before it is raised, so listeners see the scaled amount: with
    // a multiplier of 50, an amount of 10 becomes 5.
    e.ChangedData.MoneyDelta.Amount *= RewardShare();
    LevelStatusManager::Instance().ProgressChanged.Raise(e);
}

double Level::GetSuccessRate() const {
    LevelStatus status;
    for (const auto& subLevel : subLevelsMap_) status.Add(subLevel->Status);
    const double rate = status.GetSuccessRateWeighted();
    Log::Debug("{} {}", Name(), rate);
    return rate;
}

double Level::GetCompletedSuccessRate() const {
    const auto solved = GetSolvedPuzzles();
    double rates = 0;
    for (const Puzzle* puzzle : solved) rates += puzzle->Status.bestRate;
    return solved.empty() ? 0 : rates / static_cast<double>(solved.size());
}

double Level::GetMinSuccessRatePerStage(Stage stage) const {
    const double base = stage == Stage::Platinum ? MIN_SUCCESS_RATE_PLATINUM : MIN_SUCCESS_RATE_PER_STAGE;
    // If puzzles up to bronze weigh 10 out of 40, bronze needs 80 * 10 / 40 = 20, and gold needs
    // the full 80.
    return base * (static_cast<double>(GetWeightedPuzzlesPerStage(stage)) / GetTotalWeightedPuzzles());
}

int Level::GetWeightedPuzzlesPerStage(Stage stage) const {
    // Stages outside bronze to gold share the nearest one's weight and cache entry.
    stage = std::clamp(stage, Stage::Bronze, Stage::Gold);
    const auto [entry, isNew] = weightedPuzzlesCountPerStage_.try_emplace(stage, 0);
    if (!isNew) return entry->second;
    for (const Puzzle* puzzle : GetPuzzles()) {
        // The weight is cumulative: silver counts bronze puzzles too.
        if (puzzle->CoinType() <= MapStageToCoin(stage)) entry->second += CoinValue(puzzle->CoinType());
    }
    return entry->second;
}

CoinType Level::MapStageToCoin(Stage stage) {
    if (stage == Stage::Gold) return CoinType::Gold;
    return stage == Stage::Silver ? CoinType::Silver : CoinType::Bronze;
}

}  // namespace quillaby
