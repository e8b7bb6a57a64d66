#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Brings up the long-lived services in their order, and goes. A step that fails does not stop the others.
class SingletonesLoader : public Component {
public:
    void OnCreate() override;
    void OnStart() override { Object().Destroy(); }

private:
    static void Init(void (*step)());
};

}  // namespace quillaby
