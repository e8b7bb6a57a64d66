/*
 * Writes "have / needed" into one label, either in coins or as a plain count, and shows the label.
 */
#include "city/upgrades/UpgradeBuildingLabel.h"

#include <fmt/format.h>

#include "progress/wallet/WalletManager.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void UpgradeBuildingLabel::Set(const TempleUpgrade& upgrade) {
    // Leaves before the label is activated, so `SetPlatinum` has to fill and show it for this
    // stage.
    if (upgrade.Stage == Stage::Platinum) return;
    const Money& price = upgrade.Price;
    const double available = WalletManager::Instance().GetAvailableIn(price.CoinType);
    coin->Set(price.CoinType);
    amount->text = fmt::format("{:.0f} / {:.0f}", WholeCoins(available), WholeCoins(price.Amount));
    Object().SetActive(true);
}

void UpgradeBuildingLabel::SetPlatinum(int done, int max) {
    coin->Object().SetActive(false);
    amount->text = fmt::format("{} / {}", done, max);
    Object().SetActive(true);
}

}  // namespace quillaby
