#pragma once

#include <string>

#include "puzzles/levels/Stage.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// What the offers need to know of a building in the city.
class StagedBuilding : public Component {
public:
    /// Empty for a building that belongs to no level.
    std::string levelName;

    virtual Sprite GetSprite(Stage stage) const = 0;
};

}  // namespace quillaby
