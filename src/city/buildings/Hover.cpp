/*
 * Keeps a copy of the building's stage and picks the highlight's sprite by it; without a building
 * the copy stays at platinum.
 */
#include "city/buildings/Hover.h"

#include "city/buildings/AbstractMainBuilding.h"

namespace quillaby {

Sprite Hover::GetSprite() const {
    switch (currentStage_) {
        case Stage::Ruin: return ruinHover;
        case Stage::Bronze: return bronzeHover;
        case Stage::Silver: return silverHover;
        case Stage::Gold: return goldHover;
        case Stage::Platinum: return platinumHover;
    }
    return {};
}

void Hover::OnStart() {
    Init();
    auto* building = Object().Find<AbstractMainBuilding>();
    if (!building) return;
    building->StageChanged.Subscribe(*this, &Hover::OnStageChanged);
    // A stage set before the subscription raised no event here, so the present one is applied by
    // hand.
    OnStageChanged(building->CurrentStage());
}

void Hover::OnStageChanged(Stage stage) {
    currentStage_ = stage;
    RefreshSelect();
    if (tooltipGO) tooltipGO->UpdateStage(stage);
}

}  // namespace quillaby
