#pragma once

#include "city/effects/ScaffoldScript.h"
#include "progress/stages/CityStagesManager.h"
#include "progress/stages/StagedBuilding.h"
#include "ui/tooltips/TooltipControlScript.h"

namespace quillaby {

/// The five stages in turn, beginning with the ruin, for demonstrations.
class StageCycle {
public:
    Stage Next() { return static_cast<Stage>(turn_++ % STAGES); }

private:
    static constexpr unsigned STAGES = 5;

    unsigned turn_ = 0;
};

/// A building that shows the look of a stage, and rises to a new one behind its scaffold.
class AbstractMainBuilding : public StagedBuilding, public ScrollBearer {
public:
    /// Raised whenever the look is set.
    Event<Stage> StageChanged;

    Sprite ruin;
    Sprite bronze;
    Sprite silver;
    Sprite gold;
    Sprite platinum;
    /// Without one, a new stage is there at once.
    Ref<ScaffoldScript> scaffold;
    /// What `ShowScaffoldOld` hides meanwhile.
    Ref<SceneObject> currentTorches;
    Ref<SceneObject> previousTorches;

    /// The stage whose look is shown, which lags behind the city's while the scaffold goes up.
    Stage CurrentStage() const { return currentStage_; }
    Sprite GetSprite(Stage stage) const override;

    void SetLevelStage() { SetLevelStage(CityStagesManager::Instance().GetStage(levelName)); }
    void SetLevelStage(const BuildingStageResult& result);
    void ChangeTheme(Stage stage);
    void ToggleTheme() { ChangeTheme(stages_.Next()); }

    /// `callback` runs when the scaffold has gone and "BUILDING_UPGRADED" has been published.
    void ShowNextLevel(Stage stage, Action callback);
    void ShowNextLevel(Stage stage) override { ShowNextLevel(stage, {}); }
    void ShowScaffold(const Action& onShown, const Action& onHidden);
    /// Puts the scaffold up for a while without changing the look.
    Routine ShowScaffoldOld(Action action);
    void ShowTorchArray();

    void AimAutomation(SceneObject& tools) const override;

    void OnCreate() override;
    void OnPress() override;

private:
    static constexpr float SCAFFOLD_TIME = 6;
    static constexpr float OLD_SCAFFOLD_TIME = 5;

    void SetUnderRepair(bool underRepair);

    Stage currentStage_ = Stage::Ruin;
    StageCycle stages_;
    Sprite original_;
};

}  // namespace quillaby
