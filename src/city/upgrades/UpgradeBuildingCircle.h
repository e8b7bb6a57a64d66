#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Marks a stage as reached or not.
class UpgradeBuildingCircle : public Component {
public:
    Sprite Complete;
    Sprite NotComplete;

    void SetState(bool isComplete) { Object().Picture(isComplete ? Complete : NotComplete).SetActive(true); }
};

}  // namespace quillaby
