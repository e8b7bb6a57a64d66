/*
 * Adds a scene's help: a runner object that holds the script's key and whether to start by itself,
 * and a round button whose attached script stands in for an action.
 */
#include "scenes/narrator/Help.h"

#include "narrator/HelpRunnerScript.h"
#include "scenes/kit/Buttons.h"

namespace quillaby {

void AddHelpRunner(SceneObject& scene, std::string script, bool runOnStartup) {
    auto& runner = scene.Child("HelpRunner").Add<HelpRunnerScript>();
    runner.HelpKey = std::move(script);
    runner.IsRunOnStartup = runOnStartup;
}

UIButtonScript& AddHelpButton(SceneObject& parent, Vec2 position) {
    auto& button = AddRoundButton(parent, "Help", "help", position, {}, "HELP");
    button.Object().Add<HelpButtonScrip>();
    return button;
}

}  // namespace quillaby
