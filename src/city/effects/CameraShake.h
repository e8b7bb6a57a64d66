#pragma once

#include <vector>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Jolts the view about, with dust and fires for as long as it lasts.
class CameraShake : public Component {
public:
    std::vector<Ref<SceneObject>> dustExplosions;
    std::vector<Ref<SceneObject>> wildFires;

    /// Shakes that overlap end together, with the last of them.
    Routine Shake(float duration, float magnitude);

private:
    void ShowDamage(bool visible);

    int shakes_ = 0;
    Vec2 rest_;
};

}  // namespace quillaby
