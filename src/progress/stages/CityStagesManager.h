#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "progress/OrderedMap.h"
#include "progress/stages/TempleUpgrade.h"
#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

class Level;

struct BuildingStageResult {
    std::string LevelName;
    quillaby::Stage Stage = quillaby::Stage::Ruin;
    /// Asks the building to show the change with its animation.
    bool IsChanged = false;
    /// For the building to run when that has ended; may be empty.
    Action Callback;
};

struct PendingUpgradeAddedEvent {
    std::string Level;
    quillaby::Stage Stage = quillaby::Stage::Ruin;
    /// What the payment took, as negative amounts.
    std::vector<Money> MoneyDelta;
};

/// The stage of every building. A purchase is pending, and already stored, until the city has a chance to show it.
class CityStagesManager : public Tracked {
public:
    /// Raised from within itself when one change makes a building rise automatically.
    Event<BuildingStageResult> StageChanged;
    Event<PendingUpgradeAddedEvent> PendingUpgradeAdded;

    CityStagesManager();
    static CityStagesManager& Instance() { return PerRun<CityStagesManager>(); }

    /// A level that has not been heard of is entered as a ruin.
    BuildingStageResult GetStage(std::string_view level);
    Stage GetStageIncludingPending(std::string_view level);
    /// Among the levels that have been entered, purchases included; platinum when there is none.
    Stage GetLowestStage(const std::function<bool(const std::string&)>& levelNamePredicate);
    Stage GetLowestStage();
    double GetSuccessRate(std::string_view level) const;

    /// Loads a stored stage, and forgets what was bought and applied for that level before.
    void SetStage(std::string_view level, std::string_view stageName);
    /// Throws `std::invalid_argument` for a text that is not a stage's name.
    static Stage RequireStage(std::string_view stageName);

    /// A purchase that has not been shown still counts as applicable.
    bool IsApplicable(const TempleUpgrade& upgrade) const;
    /// Pays for the upgrade, whether or not it is on offer. A wallet that cannot pay is logged, and nothing happens.
    void AddPendingUpgrade(const UpgradePtr& upgrade);
    bool IsPendingUpgrades() const;
    /// Shows a level's purchases, oldest first, each when its building has finished showing the one before.
    void ApplyPendingUpgrades(std::string_view level);
    void ApplyPendingUpgrades();
    void ClearUpgrades() { pendingUpgradesMap_ = {}; }

    void Upgrade(TempleUpgrade& upgrade, bool animate, Action callback);
    void Upgrade(TempleUpgrade& upgrade, Action callback) { Upgrade(upgrade, true, std::move(callback)); }
    void SetApplied(TempleUpgrade& upgrade);
    static std::string GetKey(std::string_view level, Stage stage);
    static std::string GetKey(const TempleUpgrade& upgrade) { return GetKey(upgrade.Level, upgrade.Stage); }

    /// The arena and the lighthouse follow the lowest of the levels that they depend on, free of charge.
    void UpdateAutoUpdatablesIfNeeded(bool animate);
    void AutoUpdateIfNeeded(const Level& level, bool animate);
    void UpdateArenaIfNeeded(bool animate);

    /// Publishes "CITY_LOADED" when the last building of a visit has started.
    void OnBuildingLoaded(std::string_view level);

private:
    void OnStateChanged(const BuildingStageResult& result) { UpdateAutoUpdatablesIfNeeded(result.IsChanged); }
    void OnSceneUnloaded();
    void ReplaceHistory(std::string_view level, Stage loaded);

    OrderedMap<std::string, Stage> levelsMap_;
    OrderedMap<std::string, std::deque<UpgradePtr>> pendingUpgradesMap_;
    std::set<std::string> appliedUpgrades_;
    /// The levels whose buildings have started during this visit of the city.
    std::set<std::string> loaded_;
};

}  // namespace quillaby
