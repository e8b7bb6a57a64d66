/*
 * Entering shows the highlight at once and starts a timer for the scroll; leaving or releasing
 * undoes both. The highlight is a child object that is built once, kept in `select_` and then only
 * switched on and off.
 */
#include "city/buildings/AbsctractHover.h"

#include "progress/stages/StagedBuilding.h"
#include "runtime/base/Text.h"
#include "runtime/render/SpriteRenderer.h"
#include "ui/CursorManager.h"

namespace quillaby {

SceneObject& AbsctractHover::GetSelect() {
    if (!select_) {
        select_ = Object().Child(Object().name + "Hover").Hidden().Picture(GetSprite());
        select_->order = Object().EffectiveSorting().order + 1;
    }
    // Placed at each call, so a later change of `offset` takes effect.
    return select_->At(offset);
}

Vec2 AbsctractHover::GetTooltipOffset() const {
    // The look is told from the sprite's path, so a ruin's picture must keep "ruin" in its path,
    // in upper or lower case.
    const bool isRuin = Text::Lower(Object().Get<SpriteRenderer>().sprite.Path()).find("ruin") != std::string::npos;
    return tooltip.ruinIsDifferent && isRuin ? tooltip.ruinOffset : tooltip.offset;
}

void AbsctractHover::ShowSelected() {
    CursorManager::Instance().SetSelect();
    if (!GetSprite()) return Log::Error("Sprite is null");
    GetSelect().Picture(GetSprite()).SetActive(true);
    opening_.Stop();
    opening_ = After(TOOLTIP_DELAY, [this] { SetTooltipState(true); });
}

void AbsctractHover::HideSelected() {
    CursorManager::Instance().SetDefault();
    if (select_) select_->SetActive(false);
    // A timer left running would open the scroll after the pointer has gone.
    opening_.Stop();
    SetTooltipState(false);
}

void AbsctractHover::Init() {
    if (!tooltipGO) return;
    const auto* building = Object().Find<StagedBuilding>();
    tooltipGO->Init(
        {.LevelName = building ? building->levelName : "", .Number = tooltip.number, .TitleKey = tooltip.key});
}

void AbsctractHover::RefreshSelect() {
    if (select_) select_->Picture(GetSprite());
}

void AbsctractHover::SetTooltipState(bool expand) {
    if (tooltipGO && tooltip.ExpandOnHover) tooltipGO->SetState(expand);
}

}  // namespace quillaby
