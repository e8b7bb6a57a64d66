/*
 * Records the stage shown for each level, the purchases waiting to be shown and the keys of
 * upgrades already applied. A purchase is paid for and queued first; applying it later moves the
 * stage and raises StageChanged, with a callback that fetches the next one in the queue. The class
 * listens to its own event, so a change of stage also lifts the buildings that follow others. Once
 * no level's building is missing, that catch-up runs again and CITY_LOADED goes out.
 */
#include "progress/stages/CityStagesManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/EventManager.h"
#include "progress/stages/UpgradesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/World.h"

namespace quillaby {

CityStagesManager::CityStagesManager() {
    StageChanged.Subscribe(*this, &CityStagesManager::OnStateChanged);
    World::Instance().SceneUnloaded.Subscribe(*this, &CityStagesManager::OnSceneUnloaded);
}

BuildingStageResult CityStagesManager::GetStage(std::string_view level) {
    return {std::string(level), levelsMap_[level]};
}

Stage CityStagesManager::GetStageIncludingPending(std::string_view level) {
    // The last purchase in the queue speaks for the level, as it is the one that will be shown
    // last.
    const auto* pending = pendingUpgradesMap_.Find(level);
    return pending && !pending->empty() ? pending->back()->Stage : levelsMap_[level];
}

Stage CityStagesManager::GetLowestStage(const std::function<bool(const std::string&)>& levelNamePredicate) {
    Stage lowest = Stage::Platinum;
    for (const auto& [level, shown] : levelsMap_) {
        // The level is already a key here, so the lookup adds no entry to the map being walked. A
        // level shown at bronze with silver pending counts as silver.
        if (levelNamePredicate(level)) lowest = std::min(lowest, GetStageIncludingPending(level));
    }
    return lowest;
}

Stage CityStagesManager::GetLowestStage() {
    return GetLowestStage([](const std::string& level) { return !level.empty(); });
}

double CityStagesManager::GetSuccessRate(std::string_view level) const {
    const Level* found = LevelFactory::GetLevel(level);
    return found ? found->GetSuccessRate() : 0;
}

Stage CityStagesManager::RequireStage(std::string_view stageName) {
    const auto stage = ParseStage(stageName);
    if (!stage) throw std::invalid_argument(fmt::format("\"{}\" is not a stage", stageName));
    return *stage;
}

void CityStagesManager::SetStage(std::string_view level, std::string_view stageName) {
    // Parsed before anything changes, so an unknown name throws with the level's state intact.
    const Stage stage = RequireStage(stageName);
    // This comes before the event, which can start automatic upgrades that look at the IsUsed
    // marks reset here.
    ReplaceHistory(level, stage);
    levelsMap_[level] = stage;
    StageChanged.Raise(GetStage(level));
    // When that made this very building rise automatically, it heard the outdated stage last.
    if (levelsMap_[level] != stage) StageChanged.Raise(GetStage(level));
}

void CityStagesManager::ReplaceHistory(std::string_view level, Stage loaded) {
    if (auto* pending = pendingUpgradesMap_.Find(level)) pending->clear();
    for (const Stage stage : {Stage::Ruin, Stage::Bronze, Stage::Silver, Stage::Gold, Stage::Platinum}) {
        appliedUpgrades_.erase(GetKey(level, stage));
        // Loading silver marks ruin and bronze, and leaves silver, gold and platinum unmarked.
        // IsApplicable still refuses silver, because the shown stage is not below it.
        if (stage < loaded) appliedUpgrades_.insert(GetKey(level, stage));
        if (const auto upgrade = UpgradesManager::Instance().GetUpgrade(level, stage)) upgrade->IsUsed = false;
    }
}

bool CityStagesManager::IsApplicable(const TempleUpgrade& upgrade) const {
    if (appliedUpgrades_.contains(GetKey(upgrade))) return false;
    const Stage* shown = levelsMap_.Find(upgrade.Level);
    return !shown || *shown < upgrade.Stage;
}

void CityStagesManager::AddPendingUpgrade(const UpgradePtr& upgrade) {
    const CaptureResult payment = WalletManager::Instance().Capture(*upgrade);
    if (!payment.Success) {
        Log::Error("Failed to Capture{}-{}", upgrade->Level, StageName(upgrade->Stage));
        return;
    }
    pendingUpgradesMap_[upgrade->Level].push_back(upgrade);
    PendingUpgradeAdded.Raise({upgrade->Level, upgrade->Stage, payment.Changes});
}

bool CityStagesManager::IsPendingUpgrades() const {
    // A queue that has run empty keeps its entry, so the map's size would not answer this.
    return std::any_of(pendingUpgradesMap_.begin(), pendingUpgradesMap_.end(),
                       [](const auto& entry) { return !entry.second.empty(); });
}

void CityStagesManager::ApplyPendingUpgrades(std::string_view level) {
    auto* pending = pendingUpgradesMap_.Find(level);
    if (!pending || pending->empty()) return;
    // The copied pointer keeps the upgrade alive after it leaves the queue. It has to leave before
    // it is shown, or a callback that runs at once would show it again.
    const UpgradePtr oldest = pending->front();
    pending->pop_front();
    // The callback holds its own copy of the name, since the view passed in may be gone when it
    // runs.
    Upgrade(*oldest, [this, name = oldest->Level] { ApplyPendingUpgrades(name); });
}

void CityStagesManager::ApplyPendingUpgrades() {
    for (const auto& [level, pending] : pendingUpgradesMap_) ApplyPendingUpgrades(level);
}

void CityStagesManager::Upgrade(TempleUpgrade& upgrade, bool animate, Action callback) {
    // Both records are written before the event, so listeners read the new stage and the automatic
    // pass finds this upgrade used.
    levelsMap_[upgrade.Level] = upgrade.Stage;
    SetApplied(upgrade);
    StageChanged.Raise({upgrade.Level, upgrade.Stage, animate, std::move(callback)});
}

void CityStagesManager::SetApplied(TempleUpgrade& upgrade) {
    // IsUsed belongs to this object and starts afresh when the building registers anew; the key
    // stays, and is what IsApplicable reads.
    upgrade.IsUsed = true;
    appliedUpgrades_.insert(GetKey(upgrade));
}

std::string CityStagesManager::GetKey(std::string_view level, Stage stage) {
    return fmt::format("{}_{}", level, StageName(stage));
}

void CityStagesManager::UpdateAutoUpdatablesIfNeeded(bool animate) {
    for (const auto& level : LevelFactory::GetAllLevels()) {
        // A rise here raises StageChanged and so starts a nested pass. That ends because a
        // building is only ever moved upwards.
        if (level->GetLeveltSettings().AutomaticallyUpdated) AutoUpdateIfNeeded(*level, animate);
    }
}

void CityStagesManager::AutoUpdateIfNeeded(const Level& level, bool animate) {
    const auto& others = level.GetLeveltSettings().DependsOn;
    // With dependencies at silver, gold and silver the target is silver, and a building at ruin
    // goes there in one step, without bronze.
    const Stage target = GetLowestStage(
        [&](const std::string& name) { return std::find(others.begin(), others.end(), name) != others.end(); });
    const Stage* shown = levelsMap_.Find(level.Name());
    if (!shown) {
        Log::Warning("Level Not Found: {}", level.Name());
        return;
    }
    if (*shown >= target) return;
    const UpgradePtr upgrade = UpgradesManager::Instance().GetUpgrade(level.Name(), target);
    if (upgrade && !upgrade->IsUsed) Upgrade(*upgrade, animate, [] {});
}

void CityStagesManager::UpdateArenaIfNeeded(bool animate) {
    AutoUpdateIfNeeded(*LevelFactory::GetLevel(LevelFactory::LEVEL_ARENA), animate);
}

void CityStagesManager::OnBuildingLoaded(std::string_view level) {
    if (!loaded_.emplace(level).second) return;
    const auto missing =
        LevelFactory::GetLevels([this](const Level& other) { return !loaded_.contains(other.Name()); });
    if (!missing.empty()) return;
    // A building that rises by itself can do so only once the buildings have registered their upgrades, and is stored
    // only with the next save, which a crash may forestall: so it catches up with its levels whenever the city opens.
    UpdateAutoUpdatablesIfNeeded(false);
    EventManager::Instance().Publish(EventManager::CITY_LOADED, this);
}

void CityStagesManager::OnSceneUnloaded() {
    // Otherwise the next visit's reports would count as repeats, and CITY_LOADED would not be
    // published again.
    loaded_.clear();
}

}  // namespace quillaby
