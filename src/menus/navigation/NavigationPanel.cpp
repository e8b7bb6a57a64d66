/*
 * Opens the settings menu and toggles the puzzle builder, after checking that the tapped button is
 * the topmost collider.
 */
#include "menus/navigation/NavigationPanel.h"

#include "board/authoring/PuzzleBuilder.h"
#include "core/utilities/MouseUtils.h"
#include "runtime/scene/World.h"

namespace quillaby {

void NavigationPanel::ShowSettingsPanel(const SceneObject& button) {
    if (MouseUtils::IsTopMostCollider(button)) settingsMenu_.Open(settingsTemplate);
}

void NavigationPanel::ShowBuildPanel(const SceneObject& button) {
    if (!MouseUtils::IsTopMostCollider(button)) return;
    // An active builder is destroyed and none is made in its place, so a second tap only closes
    // it.
    if (build_ && build_->IsActiveInScene()) return build_->Destroy();
    build_ = World::Instance().Instantiate(PuzzleBuilder::TEMPLATE);
    build_->Get<PuzzleBuilder>().ChessBoard = ChessBoard;
}

}  // namespace quillaby
