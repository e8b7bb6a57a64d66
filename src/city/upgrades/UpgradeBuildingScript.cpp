/*
 * Drives one stage's widget in a menu row through its states: circle only, bars with an optional
 * buy button, and the fold that ends in a purchase. The row picks a state with SetComplete,
 * SetIncomplete or SetProgress, and ShowUpgradeButton stores the upgrade that Buy later hands to
 * the city, so it must come before DoUpgrade. A started fold reaches Buy either at the end of
 * Collapse or early through FinishUpgrade, and isCollapsing_ tells the two apart.
 */
#include "city/upgrades/UpgradeBuildingScript.h"

#include <algorithm>

#include "progress/stages/CityStagesManager.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void UpgradeBuildingScript::SetCircle(bool complete) {
    if (IsInitialStage) {
        circle->Object().SetActive(false);
    } else {
        circle->SetState(complete);
    }
}

void UpgradeBuildingScript::HideProgress() {
    upgradeButton->SetActive(false);
    label->Object().SetActive(false);
    MoneyProgress->Hide();
    SuccessProgress->Hide();
}

void UpgradeBuildingScript::SetComplete() {
    SetCircle(true);
    HideProgress();
}

void UpgradeBuildingScript::SetIncomplete() {
    SetCircle(false);
    HideProgress();
}

void UpgradeBuildingScript::SetNextTarget() {
    circle->Object().SetActive(false);
    HideProgress();
}

// The shares are clamped because the caller's ratios may pass 1, so a success of 1.3 fills the bar
// like 1. The raw pointer serves the label only; the upgrade to buy is kept by ShowUpgradeButton.
void UpgradeBuildingScript::SetProgress(const TempleUpgrade* upgrade, float money, float success, bool allowed) {
    circle->Object().SetActive(false);
    if (money > 0) SoundManager::Play(Sound::UpgradeProgress);
    MoneyProgress->SetProgress(std::clamp(money, 0.0F, 1.0F));
    SuccessProgress->SetProgress(std::clamp(success, 0.0F, 1.0F));
    upgradeButton->SetActive(allowed);
    if (upgrade) label->Set(*upgrade);
}

void UpgradeBuildingScript::ShowUpgradeButton(UpgradePtr upgrade) {
    upgrade_ = std::move(upgrade);
    upgradeButton->SetActive(true);
}

float UpgradeBuildingScript::SetPosition(float leftEdge) {
    // The whole widget moves by the distance that its left-most visible part is off: a part
    // starting at -3 and asked to start at -4.5 gives a shift of -1.5. The right edge is read
    // after the move.
    const float shift = leftEdge - LeftMostPart().Get<Renderer>().Bounds().min.x;
    Object().SetPosition(Object().Position() + Vec2{shift, 0});
    return Object().Get<Renderer>().Bounds().max.x;
}

const SceneObject& UpgradeBuildingScript::LeftMostPart() const {
    if (MoneyProgress->Object().IsActive()) return *MoneyProgress->progressBar;
    return circle->Object().IsActive() ? circle->Object() : Object();
}

void UpgradeBuildingScript::DoUpgrade() {
    if (!isCollapsing_) Start(Collapse());
}

Routine UpgradeBuildingScript::Collapse() {
    isCollapsing_ = true;
    SuccessProgress->Hide();
    label->Object().SetActive(false);
    MoneyProgress->StopRoutines();
    // Taken before the shrinking, since the fill is a child of the bar and scales along with it.
    // The circle later appears at this x.
    const float barStart = MoneyProgress->progressFill->Position().x;
    for (float& scale = MoneyProgress->progressBar->localScale.x; scale >= SHRUNK;) {
        // From a full scale of 1 this gives 0.75, 0.5, 0.25 and 0, and then ends as 0 is below
        // SHRUNK.
        scale = std::max(0.0F, scale - SHRINK_STEP);
        co_await Seconds{SHRINK_STEP_TIME};
    }

    MoneyProgress->Hide();
    circle->SetState(true);
    SceneObject& mark = circle->Object();
    const float home = mark.localPosition.x;
    mark.SetPosition({barStart, mark.Position().y});
    co_await Seconds{PAUSE};

    // The picture slides up to the circle, which keeps its place on the screen.
    for (float gap = home - mark.localPosition.x; gap > 0; gap -= SLIDE_STEP) {
        // The last step is cut to what remains, so that the circle ends at its home: a gap of 0.4
        // goes in 0.15, 0.15 and 0.1. A gap of zero or less skips the slide.
        const float step = std::min(gap, SLIDE_STEP);
        Object().localPosition.x -= step;
        mark.localPosition.x += step;
        co_await Seconds{SLIDE_STEP_TIME};
    }
    co_await Seconds{PAUSE};
    Buy();
}

void UpgradeBuildingScript::FinishUpgrade() {
    if (!isCollapsing_) return;
    // Stops the fold before buying, or Collapse would go on to its own Buy and purchase a second
    // time.
    StopRoutines();
    Buy();
}

void UpgradeBuildingScript::Buy() {
    // Cleared before the event, because the row answers Collapsed with SetLevel, which passes over
    // widgets that are still collapsing.
    isCollapsing_ = false;
    CityStagesManager::Instance().AddPendingUpgrade(upgrade_);
    Collapsed.Raise();
}

}  // namespace quillaby
