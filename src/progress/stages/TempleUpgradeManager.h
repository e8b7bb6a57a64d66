#pragma once

#include <map>
#include <vector>

#include "progress/stages/StagedBuilding.h"
#include "progress/stages/TempleUpgrade.h"

namespace quillaby {

/// The upgrades of one building, from bronze to platinum. It outlives the building's scene.
class TempleUpgradeManager {
public:
    TempleUpgradeManager() = default;
    explicit TempleUpgradeManager(const StagedBuilding& temple);

    /// Null for the ruin.
    UpgradePtr GetUpgrade(Stage stage) const;
    /// Those that have a price, can be afforded and are still to come, lowest first.
    std::vector<UpgradePtr> GetAvailableUpgrades() const;

private:
    void AddUpgrade(const StagedBuilding& temple, Stage stage, CoinType coinType);

    std::map<Stage, UpgradePtr> upgradesMap_;
};

}  // namespace quillaby
