/*
 * Fills a level's row from the stage it has reached, the wallet and the success rate, and lays the
 * widgets out from left to right. The row is filled at the start but stays hidden until the menu
 * shows its content, and only then does it listen for purchases. SetLevel decides which parts of
 * each widget are visible and Rearrange measures by them, so the layout has to follow the filling.
 */
#include "city/upgrades/UpgradeRowScript.h"

#include <algorithm>

#include "menus/frame/MenuScript.h"
#include "progress/stages/CityStagesManager.h"
#include "progress/stages/UpgradesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

void UpgradeRowScript::OnStart() {
    menuScript->ContentShown.Subscribe(*this, &UpgradeRowScript::OnContentShown);
    Object().SetActive(false);
    SetLevel();
}

void UpgradeRowScript::OnContentShown() {
    Object().SetActive(true);
    // Done once only: a second pass would subscribe to the widgets and to the city again.
    menuScript->ContentShown.Unsubscribe(*this);
    CityStagesManager::Instance().PendingUpgradeAdded.Subscribe(*this, &UpgradeRowScript::SetLevel);
    for (const auto& widget : buildings) {
        // Another row may have spent the coins meanwhile, and then the bars must come back.
        widget->Collapsed.Subscribe(*this, [this] {
            SetLevel();
            Rearrange();
        });
    }
    Rearrange();
}

void UpgradeRowScript::SetLevel() {
    const Stage reached = CityStagesManager::Instance().GetStageIncludingPending(Level);
    // The index in `buildings` is the stage's number, so the list must follow the order of Stage.
    // With stage 1 reached, 0 and 1 are complete, 2 shows the bars and the rest are incomplete.
    // When the last stage is reached, no index equals `next` and all are complete.
    const std::size_t next = static_cast<std::size_t>(reached) + 1;
    for (std::size_t index = 0; index < buildings.size(); ++index) {
        UpgradeBuildingScript& widget = *buildings[index];
        // A purchase in another row also leads here, and must not reset bars that are in the
        // middle of folding.
        if (widget.IsCollapsing()) continue;
        if (index == next) {
            ShowNextStage(widget, static_cast<Stage>(index));
        } else {
            index < next ? widget.SetComplete() : widget.SetIncomplete();
        }
    }
}

void UpgradeRowScript::ShowNextStage(UpgradeBuildingScript& widget, Stage stage) const {
    const UpgradePtr next = UpgradesManager::Instance().GetUpgrade(Level, stage);
    // The rate comes as a percentage and is used as a share: 85 becomes 0.85.
    const double rate = CityStagesManager::Instance().GetSuccessRate(Level) / 100;
    // Platinum is tested first, so its count of levels is shown even if no upgrade is found. Any
    // other stage without an upgrade gets the default standing: no money, a need of 1 and not
    // allowed.
    const Standing standing = stage == Stage::Platinum ? ShowPlatinumStanding(widget, rate)
                              : next                   ? StandingFor(*next)
                                                       : Standing{};
    const bool allowed = next && standing.allowed;
    // Set before SetProgress, so that the bar is given its new value against this stage's need and
    // not the previous one.
    widget.SuccessProgress->MaxProgress = standing.need;
    widget.SetProgress(next.get(), standing.money, static_cast<float>(rate), allowed);
    if (allowed) widget.ShowUpgradeButton(next);
}

UpgradeRowScript::Standing UpgradeRowScript::StandingFor(const TempleUpgrade& upgrade) const {
    const double wallet = WalletManager::Instance().GetAvailableInBronze();
    const double price = upgrade.GetPriceInBronze();
    // Tested before dividing, which caps the share at 1 and avoids a division by zero for a free
    // upgrade. With 150 in the wallet, a price of 200 gives 0.75 and a price of 100 gives 1.
    const bool affordable = wallet >= price;
    return {affordable ? 1 : static_cast<float>(wallet / price), NeedFor(upgrade.Stage),
            affordable && UpgradesManager::Instance().IsAllowed(upgrade)};
}

UpgradeRowScript::Standing UpgradeRowScript::ShowPlatinumStanding(UpgradeBuildingScript& widget, double rate) const {
    int total = 0;
    int done = 0;
    for (const auto& level : LevelFactory::GetAllLevels()) {
        // Levels that rise by themselves are left out of both counts, so they cannot hold platinum
        // back.
        if (level->GetLeveltSettings().AutomaticallyUpdated) continue;
        ++total;
        if (CityStagesManager::Instance().GetStageIncludingPending(level->Name()) >= Stage::Gold) ++done;
    }
    widget.SetPlatinumData(done, total);
    const float need = NeedFor(Stage::Platinum);
    // With 3 of 8 levels at gold the money bar stands at 0.375. The button needs all 8 as well as
    // the success rate.
    return {static_cast<float>(done) / static_cast<float>(total), need, done == total && rate >= need};
}

float UpgradeRowScript::NeedFor(Stage stage) const {
    return static_cast<float>(LevelFactory::GetLevel(Level)->GetMinSuccessRatePerStage(stage) / 100);
}

void UpgradeRowScript::Rearrange() {
    // For a row at x 0, a picture alone starts at -4.5, a next one with a circle at -3.3, one with
    // bars after that at -1.7, and whatever follows at 1.5. The steps are fixed amounts of room,
    // not the edges that SetPosition returns.
    float left = Object().Position().x + START_X_OFFSET;
    for (const auto& widget : buildings) {
        widget->SetPosition(left);
        left += PICTURE_ROOM;
        if (widget->circle->Object().IsActive()) left += CIRCLE_ROOM;
        if (widget->MoneyProgress->Object().IsActive()) left += BARS_ROOM;
    }
}

}  // namespace quillaby
