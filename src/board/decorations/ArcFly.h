#pragma once

#include "runtime/scene/Clock.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Carries its object clockwise along a half circle to the right-hand capture case.
class ArcFly : public Component {
public:
    /// In degrees per second.
    float speed = 120;
    bool endReached = false;

    void OnStart() override {
        endReached = false;
        pivotPos_ = (Object().Position() + TARGET) / 2;
    }

    void OnUpdate() override {
        if (endReached) return;
        const Affine turn = Affine::Of(pivotPos_, {1, 1}, -speed * Clock::STEP);
        Object().SetPosition(turn(Object().Position() - pivotPos_));
        endReached = Rect::Around(TARGET, {2 * TOLERANCE, 2 * TOLERANCE}).Contains(Object().Position());
    }

private:
    static constexpr Vec2 TARGET{5, 0.5F};
    static constexpr float TOLERANCE = 0.05F;

    Vec2 pivotPos_;
};

}  // namespace quillaby
