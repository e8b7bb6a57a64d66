#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Keeps a menu on the screen from scene to scene.
class FloatingMenuScript : public Component {
public:
    void OnStart() override { Object().KeepAcrossScenes(); }
};

}  // namespace quillaby
