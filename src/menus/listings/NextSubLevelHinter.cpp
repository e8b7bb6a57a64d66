/*
 * Asks the progress manager for the next sub-level and sets the blinker on the highlight of the
 * listing with that name.
 */
#include "menus/listings/NextSubLevelHinter.h"

#include "menus/listings/ListingScript.h"
#include "progress/ProgressManager.h"
#include "puzzles/levels/SubLevel.h"
#include "runtime/scene/World.h"
#include "ui/blink/Blinker.h"

namespace quillaby {

void NextSubLevelHinter::ShowSublevel() {
    const auto listings = World::Instance().FindAll<ListingScript>();
    if (listings.empty()) return;
    // The first listing's level stands for all of them, so the listings of a scene should share
    // one level.
    const SubLevel* next = ProgressManager::Instance().GetNextSubLevel(listings.front()->Level);
    if (!next) return;

    auto& blinker = Object().Get<Blinker>();
    for (auto* listing : listings) {
        if (listing->Title != next->Name) continue;
        blinker.target = listing->select;
        blinker.blinkType = ObjectHintType::OnOff;
        // Blinking stops before the listing grows and resumes only after it has shrunk back.
        listing->BeforeEnlarge.Subscribe(blinker, &Blinker::Disable);
        listing->AfterShrink.Subscribe(blinker, &Blinker::Enable);
        blinker.DoBlink();
    }
}

}  // namespace quillaby
