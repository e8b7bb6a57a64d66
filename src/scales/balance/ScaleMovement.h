#pragma once

#include <optional>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Lets a pan sink or rise. Every move, even one that has no way to go, ends in a short swing and `MoveEnded`.
class ScaleMovement : public Component {
public:
    /// How far one pawn of difference moves the pan, and the difference beyond which it moves no further.
    float Step = 0.0915F;
    float maxSteps = 10;

    float velocityPS = 5;
    float bounceStep = 0.001F;

    Event<> MoveEnded;

    /// `weight` is by how much this pan is the heavier one.
    void MoveTo(float weight);

    /// Glides back to the height of an empty balance, unless it rests there.
    void Reset();

    /// Swings, first in `direction` (+1 is up), and comes to rest at `finalY`.
    void Bounce(float direction, float finalY) { Start(DoBounce(direction, finalY)); }

    void OnCreate() override { balanceY_ = Y(); }
    void OnUpdate() override;

private:
    static constexpr int SWINGS = 8;
    static constexpr float SWING_TIME = 0.02F;

    Routine DoBounce(float direction, float finalY);

    float Y() const { return Object().Position().y; }
    void SetY(float y) { Object().SetPosition({Object().Position().x, y}); }

    float balanceY_ = 0;
    std::optional<float> target_;
    float direction_ = 1;
};

}  // namespace quillaby
