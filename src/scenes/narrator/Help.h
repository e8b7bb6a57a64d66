#pragma once

#include <string>

#include "ui/widgets/UIButtonScript.h"

namespace quillaby {

/// Gives a scene its script, which the narrators tell at the first visit unless `runOnStartup` is off.
void AddHelpRunner(SceneObject& scene, std::string script, bool runOnStartup = true);

/// The button "Help", which has that script told again.
UIButtonScript& AddHelpButton(SceneObject& parent, Vec2 position);

}  // namespace quillaby
