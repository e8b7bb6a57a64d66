/*
 * Builds the four upgrades of one building and picks those the wallet can pay for. The price comes
 * from the level's puzzles that pay in the stage's coin, while the wallet and the applied stages
 * are consulted afresh on every query.
 */
#include "progress/stages/TempleUpgradeManager.h"

#include "progress/stages/CityStagesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

TempleUpgradeManager::TempleUpgradeManager(const StagedBuilding& temple) {
    // Without a level the map stays empty, so lookups give null and there are no offers.
    if (temple.levelName.empty()) return;
    AddUpgrade(temple, Stage::Bronze, CoinType::Bronze);
    AddUpgrade(temple, Stage::Silver, CoinType::Silver);
    AddUpgrade(temple, Stage::Gold, CoinType::Gold);
    AddUpgrade(temple, Stage::Platinum, CoinType::Gold);
}

void TempleUpgradeManager::AddUpgrade(const StagedBuilding& temple, Stage stage, CoinType coinType) {
    // Platinum is earned by the success rate alone.
    const Level* level = stage == Stage::Platinum ? nullptr : LevelFactory::GetLevel(temple.levelName);
    // For platinum this list stays empty, which makes its price zero: it is not offered for sale,
    // but GetUpgrade still finds it for an automatic rise.
    std::vector<Puzzle*> puzzles;
    if (level) puzzles = level->GetPuzzles([coinType](const Puzzle& puzzle) { return puzzle.CoinType() == coinType; });
    upgradesMap_[stage] =
        std::make_shared<TempleUpgrade>(stage, coinType, temple.levelName, puzzles, temple.GetSprite(stage));
}

UpgradePtr TempleUpgradeManager::GetUpgrade(Stage stage) const {
    const auto entry = upgradesMap_.find(stage);
    return entry == upgradesMap_.end() ? nullptr : entry->second;
}

std::vector<UpgradePtr> TempleUpgradeManager::GetAvailableUpgrades() const {
    const double available = WalletManager::Instance().GetAvailableInBronze();
    std::vector<UpgradePtr> offers;
    // The map is sorted by stage, and callers rely on the first offer being the lowest.
    for (const auto& [stage, upgrade] : upgradesMap_) {
        const double price = upgrade->GetPriceInBronze();
        if (price != 0 && price <= available && CityStagesManager::Instance().IsApplicable(*upgrade)) {
            offers.push_back(upgrade);
        }
    }
    return offers;
}

}  // namespace quillaby
