#pragma once

#include <cmath>

#include "runtime/scene/Clock.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Sends its object round an ellipse.
class StarScript : public Component {
public:
    /// The middle of the ellipse, whose turn and size it shares.
    Ref<SceneObject> axis;
    Vec2 radius;
    /// In degrees, and degrees per second.
    float alpha = 0;
    float speed = 50;

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override {
        alpha += speed * Clock::STEP;
        Object().SetPosition(axis->Transform()(radius * Vec2{std::cos(Radians(alpha)), std::sin(Radians(alpha))}));
    }
};

}  // namespace quillaby
