/*
 * On start, finds the building of the next level, moves its own object to the top centre of that
 * building's collider and hands the building's highlight to the blinker.
 */
#include "city/NextLevelHinter.h"

#include "city/buildings/AbstractMainBuilding.h"
#include "city/buildings/Hover.h"
#include "progress/ProgressManager.h"
#include "puzzles/levels/Level.h"
#include "runtime/input/Collider.h"
#include "runtime/scene/World.h"

namespace quillaby {

void NextLevelHinter::OnStart() {
    const Level* level = ProgressManager::Instance().GetNextLevel();
    if (!level) return Object().SetActive(false);

    for (const auto* building : World::Instance().FindAll<AbstractMainBuilding>()) {
        const Ref<Hover> hover = building->Object().Find<Hover>();
        if (building->levelName != level->Name() || !hover) continue;
        const Rect walls = building->Object().Get<Collider>().Bounds();
        Object().SetPosition({walls.Center().x, walls.max.y});
        auto& blinker = Object().Get<Blinker>();
        // Asks the hover for its sprite at each call, so the blinking highlight can follow a
        // change of stage.
        blinker.targetUpdater = [hover](Blinker& blinking) { hover->SetSprite(blinking); };
        blinker.target = hover->GetSelect();
        blinker.DoBlink();
    }
}

}  // namespace quillaby
