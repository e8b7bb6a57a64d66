/*
 * Shows one of two frame shapes, depending on whether the tile's badge is active; without a tile
 * it falls back to the shape without progress.
 */
#include "menus/grid/PuzzleEntrySelect.h"

#include "menus/grid/PuzzleEntryScript.h"

namespace quillaby {

void PuzzleEntrySelect::SetSprite(const PuzzleEntryScript* tile) {
    tile && tile->IsProgress() ? ShowWithProgress() : ShowNoProgress();
}

void PuzzleEntrySelect::SetSprite() {
    SetSprite(Object().FindInParents<PuzzleEntryScript>());
}

void PuzzleEntrySelect::Show(bool hasProgress) {
    withProgress->SetActive(hasProgress);
    withoutProgress->SetActive(!hasProgress);
}

}  // namespace quillaby
