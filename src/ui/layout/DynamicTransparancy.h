#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Fades its object, with all that is below it, the farther it is to the side of a point of the world.
class DynamicTransparancy : public Component {
public:
    float MaxOpacityLocalX = 0;
    float MinOpacityDeltaX = 5;
    float MaxOpacity = 1;
    float MinOpacity = 0;  ///< From the distance `MinOpacityDeltaX` on.

    void OnStart() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        const float distance = std::abs(Object().Position().x - MaxOpacityLocalX);
        Object().opacity = distance >= MinOpacityDeltaX ? MinOpacity : MaxOpacity * (1 - distance / MinOpacityDeltaX);
    }
};

}  // namespace quillaby
