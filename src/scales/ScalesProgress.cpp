/*
 * Builds a row of tiles from the lesson's puzzles and refreshes them from the same list. A tile's
 * place in puzzleEntryScripts_ is its puzzle's index, so the tiles must be made in lesson order
 * for the results, the frame and the tap event to agree.
 */
#include "scales/ScalesProgress.h"

#include "menus/listings/ScalesItem.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/render/Renderer.h"

namespace quillaby {
namespace {

Level& LevelOfTheBalance() {
    return *LevelFactory::GetLevel(LevelFactory::LEVEL2);
}

}  // namespace

SubLevel& ScalesProgress::Lesson() {
    return *LevelOfTheBalance().GetSubLevel(ScalesItem::SCALES);
}

void ScalesProgress::UpdateValues() {
    for (int index = 0; const Ref<PuzzleEntryScript>& tile : puzzleEntryScripts_) {
        tile->SetPuzzle(LevelOfTheBalance(), Lesson().Name, index, Lesson().GetPuzzle(index).CoinType());
        SetLayer(*tile);
        tile->blinker->SetSprite(tile.Get());
        tile->blinker->Object().SetActive(index == marked_);
        ++index;
    }
}

void ScalesProgress::Mark(int puzzleIndx) {
    // Works before the tiles exist as well: the index is kept, and the refresh at the end of
    // ShowPuzzles applies it.
    marked_ = puzzleIndx;
    UpdateValues();
}

void ScalesProgress::ShowPuzzles() {
    float x = background->Get<Renderer>().Bounds().min.x + MARGIN;
    for (const auto& puzzle : Lesson().GetPuzzles()) {
        SceneObject& object = Object().Child(puzzle->Id, entryTemplate);
        auto& tile = object.At({x, 0}).Scaled(TILE_SCALE).Tappable(TILE_REACH).Get<PuzzleEntryScript>();
        tile.SetOnclickAction([this](const PuzzleEntryScript& tapped) { PuzzleChosen.Raise(tapped.PuzzleIndx); });
        puzzleEntryScripts_.emplace_back(tile);
        // The tile with index 2 stands at the left edge plus 0.72 plus 2.
        x += STEP;
    }
    UpdateValues();
}

void ScalesProgress::SetLayer(PuzzleEntryScript& tile) {
    tile.Object().order = 1;
    tile.SetSortingLayer(Layer::PuzzleInstructions);
}

}  // namespace quillaby
