/*
 * Turns a coin by squeezing its width on each update, and lets it glide to a target without its
 * physics body.
 */
#include "progress/coins/CoinScript.h"

#include <algorithm>
#include <cmath>

#include "runtime/physics/Body.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/SceneObject.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void CoinScript::CollapseInto(Vec2 target) {
    if (Body* body = Object().Find<Body>()) body->Remove();
    GeneralMovementScript::Of(Object()).MoveTo(target, COLLAPSE_TIME);
}

void CoinScript::OnStart() {
    Object().layer = Layer::Coins;
    Spin();
    After(LIFETIME, [this] { Object().Destroy(); });
}

void CoinScript::OnUpdate() {
    if (!isSpinning_) return;
    rotation_ = std::fmod(rotation_ + degreesPS * Clock::STEP, 360.0F);
    Vec2& scale = Object().localScale;
    // At 60 degrees the width is half the height; at 90 the cosine is about 0, and the floor keeps
    // 0.12. Working from scale.y keeps the squeeze from building up step after step.
    scale.x = scale.y * std::max(std::abs(std::cos(Radians(rotation_))), THICKNESS);
}

}  // namespace quillaby
