/*
 * Keeps one set of upgrades per level and draws the city's offers from them. Whether an upgrade is
 * affordable is settled by the building's own manager; the success rate is checked here
 * afterwards.
 */
#include "progress/stages/UpgradesManager.h"

#include "progress/stages/CityStagesManager.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

void UpgradesManager::Register(const StagedBuilding& mainBuilding) {
    templeManagersMap_[mainBuilding.levelName] = TempleUpgradeManager(mainBuilding);
}

UpgradePtr UpgradesManager::GetUpgrade(std::string_view level, Stage stage) const {
    const TempleUpgradeManager* building = templeManagersMap_.Find(level);
    return building ? building->GetUpgrade(stage) : nullptr;
}

std::vector<UpgradePtr> UpgradesManager::GetAvailableUpgrades() const {
    std::vector<UpgradePtr> offers;
    for (const auto& [level, building] : templeManagersMap_) {
        const auto affordable = building.GetAvailableUpgrades();
        // Only the lowest affordable upgrade is tested. If bronze and silver are affordable but
        // bronze is not allowed, the building offers nothing.
        if (!affordable.empty() && IsAllowed(*affordable.front())) offers.push_back(affordable.front());
    }
    return offers;
}

bool UpgradesManager::IsAllowed(const TempleUpgrade& upgrade) const {
    const Level* level = LevelFactory::GetLevel(upgrade.Level);
    // A level that is not found needs 0 and also has a rate of 0, so the check passes.
    const double needed = level ? level->GetMinSuccessRatePerStage(upgrade.Stage) : 0;
    return CityStagesManager::Instance().GetSuccessRate(upgrade.Level) >= needed;
}

Stage UpgradesManager::GetLowestStageInCity() const {
    return CityStagesManager::Instance().GetLowestStage();
}

}  // namespace quillaby
