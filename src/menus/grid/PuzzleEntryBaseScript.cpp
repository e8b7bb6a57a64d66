/*
 * Remembers which puzzle a tile stands for, scales the tile as the pointer comes and goes, and
 * writes its place into the shared `Game` and `Level` before a scene change.
 */
#include "menus/grid/PuzzleEntryBaseScript.h"

#include "app/Game.h"
#include "puzzles/levels/Level.h"
#include "runtime/render/Label.h"
#include "ui/CursorManager.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void PuzzleEntryBaseScript::SetPuzzle(quillaby::Level& level, std::string subLevelName, int puzzleIndx) {
    Level = &level;
    SubLevelName = std::move(subLevelName);
    PuzzleIndx = puzzleIndx;
}

void PuzzleEntryBaseScript::SetText(std::string text) {
    if (auto* label = Object().FindInChildren<Label>()) label->text = std::move(text);
}

void PuzzleEntryBaseScript::ShowSelect() {
    CursorManager::Instance().SetSelect();
    SetScale(SelectScaleFactor);
}

void PuzzleEntryBaseScript::ShowNormal() {
    CursorManager::Instance().SetDefault();
    SetScale(1);
}

void PuzzleEntryBaseScript::OnPress() {
    SoundManager::PlayOnMouseDown();
}

// `SetPuzzle` must have run, since `Level` is used unchecked. The name is set before the current
// sub-level is fetched.
void PuzzleEntryBaseScript::HandOver(GameMode mode) const {
    Game::Instance().CurrentLevel = Level;
    Game::Instance().GameMode = mode;
    Level->CurrentSubLevelName = SubLevelName;
    Level->GetCurrentSublevel()->SetNextPuzzle(PuzzleIndx);
}

// The first call keeps the starting scale and later ones multiply that, so hovers never add up:
// 0.5 becomes 0.6 at a factor of 1.2, then 0.5 again.
void PuzzleEntryBaseScript::SetScale(float factor) {
    if (!originalScale_) originalScale_ = Object().localScale;
    Object().localScale = *originalScale_ * factor;
}

}  // namespace quillaby
