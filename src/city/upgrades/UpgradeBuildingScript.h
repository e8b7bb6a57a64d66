#pragma once

#include "city/upgrades/UpgradeBuildingCircle.h"
#include "city/upgrades/UpgradeBuildingLabel.h"
#include "city/upgrades/UpgradeBuildingProgress.h"

namespace quillaby {

/// One stage in a row of the upgrades menu: a picture with either a circle or, for the next stage, two bars before it.
class UpgradeBuildingScript : public Component {
public:
    Ref<UpgradeBuildingCircle> circle;
    Ref<UpgradeBuildingProgress> MoneyProgress;
    Ref<UpgradeBuildingProgress> SuccessProgress;
    Ref<SceneObject> upgradeButton;
    Ref<UpgradeBuildingLabel> label;
    /// The ruin, which has no circle.
    bool IsInitialStage = false;
    /// The collapse has ended and the purchase has been tried, with success or not.
    Event<> Collapsed;

    void SetCircle(bool complete);
    void HideProgress();
    void SetComplete();
    void SetIncomplete();
    void SetNextTarget();
    /// `money` and `success` are shares of 1. Without an upgrade, the label stays as it is.
    void SetProgress(const TempleUpgrade* upgrade, float money, float success, bool allowed);
    void SetPlatinumData(int done, int total) { label->SetPlatinum(done, total); }
    void ShowUpgradeButton(UpgradePtr upgrade);

    /// Puts the left-most part that is shown at an x of the world, and returns the x of the picture's right edge.
    float SetPosition(float leftEdge);

    /// Folds the bars into a circle, and then buys. It is ignored while that is under way.
    void DoUpgrade();
    bool IsCollapsing() const { return isCollapsing_; }
    /// Buys at once what a collapse under way is buying, for a menu that closes before the collapse has ended.
    void FinishUpgrade();

private:
    static constexpr float SHRINK_STEP = 0.25F;
    static constexpr float SHRINK_STEP_TIME = 0.05F;
    static constexpr float SHRUNK = 0.1F;
    static constexpr float SLIDE_STEP = 0.15F;
    static constexpr float SLIDE_STEP_TIME = 0.01F;
    static constexpr float PAUSE = 0.2F;

    Routine Collapse();
    void Buy();
    const SceneObject& LeftMostPart() const;

    UpgradePtr upgrade_;
    bool isCollapsing_ = false;
};

}  // namespace quillaby
