/*
 * Does the arithmetic of a tween for up to three numbers at once. A derived constructor calls Init
 * with the current and target values, DoTransform then moves the property by one frame's step, and
 * OnEnd sets whatever has not arrived. The derived classes only read and write their property.
 */
#include "ui/tween/Transformers.h"

#include "runtime/scene/Clock.h"

namespace quillaby {

void BaseTransformer::Init(float animationTime, const Value& current, const Value& target) {
    target_ = target;
    for (std::size_t axis = 0; axis < target.size(); ++axis) {
        // Going from 1 to 4 in 1.5 seconds gives a speed of 2. The lower bound of one frame keeps
        // a time of 0 from dividing by zero. Axes that a property does not use are 0 on both sides
        // and stay so.
        speed_[axis] = (target[axis] - current[axis]) / std::max(animationTime, Clock::STEP);
    }
    isActive_ = true;
}

bool BaseTransformer::DoTransform() {
    if (!isActive_) return false;
    Value value = GetCurrentValue();
    for (std::size_t axis = 0; axis < value.size(); ++axis) {
        value[axis] = GetVal(value[axis], speed_[axis] * Clock::STEP, target_[axis]);
    }
    SetNewValue(value);
    // The exact comparison works because GetVal returns the target itself on arrival.
    isActive_ = value != target_;
    return isActive_;
}

void BaseTransformer::OnEnd() {
    if (std::exchange(isActive_, false)) SetNewValue(target_);
}

float BaseTransformer::GetVal(float current, float step, float target) {
    const float next = current + step;
    if (std::abs(next - target) <= THRESHOLD) return target;
    // An axis with no distance to cover keeps a value that somebody else has changed; clamping
    // would pull it back at once.
    if (step == 0) return next;
    // The last step is cut short: from 3.9 with a step of 0.2 towards 4, the result is 4 and not
    // 4.1.
    return step > 0 ? std::min(next, target) : std::max(next, target);
}

PositionTransform::PositionTransform(SceneObject& object, float animationTime, Vec2 target) : object_(object) {
    // Init is called here and not in the base's constructor, because GetCurrentValue needs this
    // class's override and an object_ that is already set.
    Init(animationTime, GetCurrentValue(), {target.x, target.y});
}

ScaleTransform::ScaleTransform(SceneObject& object, float animationTime, Vec2 target) : object_(object) {
    Init(animationTime, GetCurrentValue(), {target.x, target.y});
}

AlpfaTransformer::AlpfaTransformer(SceneObject& object, float animationTime, float targetOpacity)
    : sr_(object.Get<Renderer>()), color_(sr_->color) {
    Init(animationTime, GetCurrentValue(), {targetOpacity});
}

void AlpfaTransformer::SetNewValue(const Value& value) {
    // Only the opacity varies; the rest comes from the colour saved at the start, so a recolouring
    // during the fade is overwritten.
    if (sr_) sr_->color = color_.WithAlpha(value[0]);
}

ColorTransformer::ColorTransformer(SceneObject& object, float animationTime, Color targetColor)
    : sr_(object.Get<Renderer>()) {
    Init(animationTime, GetCurrentValue(), {targetColor.r, targetColor.g, targetColor.b});
}

void ColorTransformer::SetNewValue(const Value& value) {
    if (sr_) sr_->color = {value[0], value[1], value[2], 1};
}

}  // namespace quillaby
