/*
 * Turns the stage of a level into a picture, torches and sound. A changed stage goes through the
 * scaffold, which sets the look once it stands and runs the rest once it has gone; an unchanged
 * one is shown directly. Both ways end in `ChangeTheme`, which records the stage and tells the
 * subscribers.
 */
#include "city/buildings/AbstractMainBuilding.h"

#include "city/effects/Torches.h"
#include "core/EventManager.h"
#include "progress/developer/AutomaticSolution.h"
#include "progress/stages/UpgradesManager.h"
#include "runtime/render/SpriteRenderer.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

Sprite AbstractMainBuilding::GetSprite(Stage stage) const {
    switch (stage) {
        case Stage::Bronze: return bronze;
        case Stage::Silver: return silver;
        case Stage::Gold: return gold;
        case Stage::Platinum: return platinum;
        default: return ruin;
    }
}

void AbstractMainBuilding::SetLevelStage(const BuildingStageResult& result) {
    if (result.IsChanged) return ShowNextLevel(result.Stage, result.Callback);
    ChangeTheme(result.Stage);
    if (result.Stage > Stage::Ruin) ShowTorchArray();
}

void AbstractMainBuilding::ChangeTheme(Stage stage) {
    // A value outside the five stages brings back the sprite the object began with, but it is
    // still recorded and raised.
    const bool hasLook = stage >= Stage::Ruin && stage <= Stage::Platinum;
    if (!hasLook) Log::Debug("{} theme was not found ", static_cast<int>(stage));
    currentStage_ = stage;
    Object().Picture(hasLook ? GetSprite(stage) : original_).Scaled(1);
    StageChanged.Raise(stage);
}

void AbstractMainBuilding::ShowNextLevel(Stage stage, Action callback) {
    ShowScaffold([this, stage] { ChangeTheme(stage); },
                 [this, callback = std::move(callback)] {
                     ShowTorchArray();
                     EventManager::Instance().Publish(EventManager::BUILDING_UPGRADED, this);
                     if (callback) callback();
                 });
}

void AbstractMainBuilding::ShowScaffold(const Action& onShown, const Action& onHidden) {
    if (scaffold) return scaffold->Show(SCAFFOLD_TIME, onShown, onHidden);
    // Without a scaffold both steps run now, in the same order, so callers need not tell the cases
    // apart.
    onShown();
    onHidden();
}

Routine AbstractMainBuilding::ShowScaffoldOld(Action action) {
    if (scaffold) SetUnderRepair(true);
    co_await Seconds{OLD_SCAFFOLD_TIME};
    if (scaffold) SetUnderRepair(false);
    // Called without a test, so `action` must not be empty.
    action();
}

void AbstractMainBuilding::SetUnderRepair(bool underRepair) {
    for (const auto& torches : {currentTorches, previousTorches}) {
        if (torches) torches->SetActive(!underRepair);
    }
    auto* animator = scaffold->Object().Find<Animator>();
    // With an animator the object stays active even when the repair ends, so that the animator can
    // still take the scaffold down. Without one it is simply hidden.
    scaffold->Object().SetActive(underRepair || animator);
    if (animator) animator->SetBool(ScaffoldScript::SHOW, underRepair);
}

void AbstractMainBuilding::ShowTorchArray() {
    if (auto* torches = Object().FindInChildren<TorchArrayScript>()) torches->FlashOn(1);
}

void AbstractMainBuilding::AimAutomation(SceneObject& tools) const {
    for (auto* solver : tools.FindAllInChildren<AutomaticSolution>()) solver->Level = levelName;
}

void AbstractMainBuilding::OnCreate() {
    // Must be read before the first `ChangeTheme`, which replaces the sprite.
    original_ = Object().Get<SpriteRenderer>().sprite;
    UpgradesManager::Instance().Register(*this);
}

void AbstractMainBuilding::OnPress() {
    SoundManager::PlayOnMouseDown();
}

}  // namespace quillaby
