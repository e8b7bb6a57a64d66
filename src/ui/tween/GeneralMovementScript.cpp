/*
 * Runs a tween as a set of transformers, one for each property that changes. MoveTo fills the set,
 * OnUpdate steps it each frame, and End puts the properties on their targets and reports. A set
 * that is not empty is what counts as moving.
 */
#include "ui/tween/GeneralMovementScript.h"

#include "runtime/scene/Clock.h"

namespace quillaby {

void GeneralMovementScript::MoveTo(std::optional<Vec2> target, float animationTime, std::optional<Vec2> targetScale,
                                   std::optional<float> opacityTarget, Action callback) {
    transformers_.clear();
    if (target) transformers_.push_back(std::make_unique<PositionTransform>(Object(), animationTime, *target));
    if (targetScale) transformers_.push_back(std::make_unique<ScaleTransform>(Object(), animationTime, *targetScale));
    if (opacityTarget) {
        transformers_.push_back(std::make_unique<AlpfaTransformer>(Object(), animationTime, *opacityTarget));
    }
    Begin(animationTime, std::move(callback));
}

void GeneralMovementScript::OnUpdate() {
    if (!IsMoving()) return;
    bool anyActive = false;
    // DoTransform stands before the || so that it runs for every transformer; the other way round,
    // the first active one would keep the rest from moving.
    for (const auto& transformer : transformers_) anyActive = transformer->DoTransform() || anyActive;
    if (--framesLeft_ <= 0 || !anyActive) End();
}

void GeneralMovementScript::Begin(float animationTime, Action callback) {
    BeginMove.Raise();
    callback_ = std::move(callback);
    framesLeft_ = Clock::FramesFor(animationTime);
    // With no property to change, the tween ends at once and the callback runs inside MoveTo.
    if (!IsMoving()) End();
}

void GeneralMovementScript::End() {
    // The set is emptied before anyone is told, so a tween started by a listener or the callback
    // is not wiped out here.
    for (const auto& transformer : std::exchange(transformers_, {})) transformer->OnEnd();
    const Action callback = callback_;  // it may start the next tween, which replaces the stored one
    EndMove.Raise();
    if (callback) callback();
}

}  // namespace quillaby
