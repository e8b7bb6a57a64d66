/*
 * Finds the listing that matches the game's current level and sub-level, and has it open its
 * puzzle grid again.
 */
#include "menus/listings/PuzzleMenuLoaderScript.h"

#include "app/Game.h"
#include "menus/listings/ListingScript.h"
#include "puzzles/levels/Level.h"
#include "runtime/scene/World.h"

namespace quillaby {

void PuzzleMenuLoaderScript::LoadMenu() {
    Level* level = Game::Instance().CurrentLevel;
    if (!level || level->CurrentSubLevelName.empty()) return;
    const SubLevel* subLevel = level->GetSubLevel(level->CurrentSubLevelName);
    if (!subLevel || !subLevel->IsNextPuzzle()) return;

    for (auto* listing : World::Instance().FindAll<ListingScript>()) {
        if (listing->Level != level->Name() || listing->Title != subLevel->Name) continue;
        // Clearing this makes a later `LoadMenu` stop at its first check, until a tile sets the
        // level again.
        Game::Instance().CurrentLevel = nullptr;
        listing->ShowMenu(*level, subLevel->Name);
        return;
    }
}

}  // namespace quillaby
