#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/OrderedMap.h"
#include "progress/stages/TempleUpgradeManager.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// What the city offers. It knows the buildings of the last visit, and so offers nothing before the first.
class UpgradesManager {
public:
    static UpgradesManager& Instance() { return PerRun<UpgradesManager>(); }

    /// Takes the place of an earlier building of that level.
    void Register(const StagedBuilding& mainBuilding);

    /// Null for the ruin, and for a level without a building.
    UpgradePtr GetUpgrade(std::string_view level, Stage stage) const;
    /// Each building's lowest affordable upgrade, where that one is allowed.
    std::vector<UpgradePtr> GetAvailableUpgrades() const;

    /// Whether the upgrade's level has been solved well enough for it. The rest of the city plays no part.
    bool IsAllowed(const TempleUpgrade& upgrade) const;
    bool IsAllowed(const TempleUpgrade& candidate, Stage /*lowest*/) const { return IsAllowed(candidate); }
    Stage GetLowestStageInCity() const;

private:
    OrderedMap<std::string, TempleUpgradeManager> templeManagersMap_;
};

}  // namespace quillaby
