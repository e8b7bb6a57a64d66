/*
 * Keeps the bell in step with what the player can afford, and runs the upgrades menu from opening
 * to closing. Wallet changes, two bus events and a delayed first check lead to RefreshIndicator,
 * while a newly pending purchase silences the bell. When the menu closes, unfinished folds are
 * turned into purchases first, and then DoUpgrades shows them in the city or loads it.
 */
#include "city/upgrades/UpgradeButton.h"

#include <algorithm>

#include "app/SceneChanger.h"
#include "city/upgrades/UpgradeBuildingScript.h"
#include "core/EventManager.h"
#include "menus/frame/MenuScript.h"
#include "progress/stages/CityStagesManager.h"
#include "progress/stages/UpgradesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/World.h"

namespace quillaby {

UpgradeButton& UpgradeButton::Instance() {
    return PersistentTemplate<UpgradeButton>(TEMPLATE);
}

bool UpgradeButton::IsCanUpgrade() {
    const auto offers = UpgradesManager::Instance().GetAvailableUpgrades();
    return std::any_of(offers.begin(), offers.end(), [](const UpgradePtr& offer) {
        return offer->Level != LevelFactory::LEVEL9 && CanAffordNextStage(offer->Level);
    });
}

bool UpgradeButton::CanAffordNextStage(std::string_view level) {
    // Pending purchases count as reached, so the price compared is that of the stage after them:
    // with stage 2 bought but not yet shown, stage 3 is looked up. When there is no such upgrade,
    // the answer is false.
    const Stage reached = CityStagesManager::Instance().GetStageIncludingPending(level);
    const auto next = UpgradesManager::Instance().GetUpgrade(level, static_cast<Stage>(static_cast<int>(reached) + 1));
    return next && next->GetPriceInBronze() <= WalletManager::Instance().GetAvailableInBronze();
}

void UpgradeButton::ShowIndicator(bool visible) {
    // Without an indicator nothing is published either, so the first-time event stays available
    // for a later call.
    if (!upgradesIndicator) return;
    upgradesIndicator->SetActive(visible);
    if (visible) EventManager::Instance().PublishOnce(EventManager::UPGRADE_AVAILABLE, this);
}

void UpgradeButton::Open() {
    // The reference doubles as the mark of an open menu: another call does nothing until
    // OnMenuClosed has cleared it.
    if (progressBar_) return;
    ShowIndicator(false);
    progressBar_ = World::Instance().Scene().Child("UpgradesMenu", progressBarTemplate);
    progressBar_->FindInChildren<MenuScript>()->MenuClosed.Subscribe(*this, &UpgradeButton::OnMenuClosed);
}

void UpgradeButton::DoUpgrades() {
    CityStagesManager& city = CityStagesManager::Instance();
    // In the city the purchases are applied on the spot. Elsewhere the scene changes only if
    // something is pending, so closing the menu without buying leaves the player where they were.
    if (World::Instance().SceneName() == "Main") {
        city.ApplyPendingUpgrades();
    } else if (city.IsPendingUpgrades()) {
        SceneChanger::LoadMain();
    }
}

void UpgradeButton::OnStart() {
    WalletManager::Instance().WalletUpdated.Subscribe(*this, &UpgradeButton::RefreshIndicator);
    EventManager::Instance().Register(EventManager::BUILDING_UPGRADED, *this);
    EventManager::Instance().Register(EventManager::CITY_LOADED, *this);
    CityStagesManager::Instance().PendingUpgradeAdded.Subscribe(*this, [this] { ShowIndicator(false); });
    After(FIRST_CHECK_DELAY, [this] { RefreshIndicator(); });
}

void UpgradeButton::OnMenuClosed() {
    // A tap on a buy button is a purchase, even when the menu is closed before the bars have folded.
    for (auto* widget : progressBar_->FindAllInChildren<UpgradeBuildingScript>()) widget->FinishUpgrade();
    // Cleared only after the loop, which finds the widgets through it. From here on Open works
    // again.
    progressBar_ = nullptr;
    // In this order, or the bell would ring for what has just been bought: a purchase is on offer until it is shown.
    DoUpgrades();
    // While a purchase is still pending, the bell keeps its present state.
    if (!CityStagesManager::Instance().IsPendingUpgrades()) RefreshIndicator();
}

}  // namespace quillaby
