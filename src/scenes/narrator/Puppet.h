#pragma once

#include <string>

#include "narrator/characters/CharacterScript.h"

namespace quillaby {

/// The "king" or the "queen", smiling and gently swaying, with the feet at `position`.
CharacterScript& AddPuppet(SceneObject& parent, const std::string& who, Vec2 position);

}  // namespace quillaby
