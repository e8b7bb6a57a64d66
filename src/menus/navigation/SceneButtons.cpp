/*
 * Goes back a scene, first leaving a menu loader for that scene if a puzzle was being solved.
 */
#include "menus/navigation/SceneButtons.h"

#include "app/Game.h"
#include "menus/listings/PuzzleMenuLoaderScript.h"
#include "runtime/scene/World.h"

namespace quillaby {

void GoBackScript::OnRelease() {
    const bool leavesPuzzle =
        World::Instance().SceneName() == "BoardScene" && Game::Instance().GameMode == GameMode::Solve;
    // Without an earlier scene there is nowhere to leave the loader, and only the way back
    // remains.
    if (const auto previousScene = SceneChanger::GetLastSceneName(); previousScene && leavesPuzzle) {
        SceneChanger::SetTemplatesForScene(*previousScene, {PuzzleMenuLoaderScript::TEMPLATE});
    }
    SceneChanger::GoBackOrMain();
}

}  // namespace quillaby
