/*
 * Adds a number, a metal and a badge to the base tile, and loads the board scene when no other
 * click action is set.
 */
#include "menus/grid/PuzzleEntryScript.h"

#include "puzzles/levels/Level.h"

namespace quillaby {

void PuzzleEntryScript::SetPuzzle(quillaby::Level& level, std::string subLevelName, int puzzleIndx, CoinType coinType) {
    PuzzleEntryBaseScript::SetPuzzle(level, std::move(subLevelName), puzzleIndx);
    // Indices start at 0 and labels at 1, so index 4 reads "5".
    SetText(std::to_string(puzzleIndx + 1));
    SetComplexity(coinType);
    ShowProgress();
}

// Reads the rate anew on each call. Without a badge or a matching sub-level, nothing changes.
void PuzzleEntryScript::ShowProgress() {
    const SubLevel* subLevel = Level->GetSubLevel(SubLevelName);
    if (beetleCase && subLevel) beetleCase->ShowProgress(subLevel->GetPuzzle(PuzzleIndx).Status.GetSuccessRate());
}

void PuzzleEntryScript::SetSortingLayer(Layer layer) {
    Object().layer = layer;
    if (beetleCase) beetleCase->SetSortingLayer(layer);
}

PuzzleEntryScript::ClickAction PuzzleEntryScript::GetOnclickAction() const {
    return onClickAction_ ? onClickAction_ : &PuzzleEntryScript::Play;
}

void PuzzleEntryScript::Play() const {
    // The game's state must be in place before the board is asked for.
    HandOver(GameMode::Solve);
    SceneChanger::LoadScene("BoardScene", true, BoardSceneTemplates);
}

}  // namespace quillaby
