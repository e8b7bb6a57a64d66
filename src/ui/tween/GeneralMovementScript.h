#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/tween/Transformers.h"

namespace quillaby {

/// Moves, scales, fades or recolours its object over a time, and leaves it exactly on the target.
///
/// The callback runs once, when the tween ends. A later `MoveTo` cancels an earlier one without its callback.
class GeneralMovementScript : public Component {
public:
    static constexpr float DEFAULT_ANIMATION_TIME = 1.5F;

    /// In place of a target: that property is left alone.
    static constexpr std::nullopt_t NOT_SET = std::nullopt;

    Event<> BeginMove;
    Event<> EndMove;

    /// The object's tween, added when it has none.
    static GeneralMovementScript& Of(SceneObject& object) { return object.GetOrAdd<GeneralMovementScript>(); }

    /// At the default pace, and with the previous tween's callback.
    void MoveTo(Vec2 target) { MoveTo(target, DEFAULT_ANIMATION_TIME, callback_); }

    // The target is a point of the world, and the scale is local.
    void MoveTo(std::optional<Vec2> target, float animationTime, Action callback = {}) {
        MoveTo(target, animationTime, NOT_SET, NOT_SET, std::move(callback));
    }
    void MoveTo(std::optional<Vec2> target, float animationTime, std::optional<Vec2> targetScale, Action callback) {
        MoveTo(target, animationTime, targetScale, NOT_SET, std::move(callback));
    }
    void MoveTo(std::optional<Vec2> target, float animationTime, std::optional<Vec2> targetScale,
                std::optional<float> opacityTarget, Action callback);

    /// With transformers of the caller's own, made for this object.
    template <std::derived_from<BaseTransformer>... Transformers>
    void MoveTo(float animationTime, Action callback, Transformers... transformerParams) {
        transformers_.clear();
        (transformers_.push_back(std::make_unique<Transformers>(std::move(transformerParams))), ...);
        Begin(animationTime, std::move(callback));
    }

    bool IsMoving() const { return !transformers_.empty(); }

    /// Stops where it is, without the callback.
    void Cancel() { transformers_.clear(); }

    void OnUpdate() override;

private:
    void Begin(float animationTime, Action callback);
    void End();

    std::vector<std::unique_ptr<BaseTransformer>> transformers_;
    Action callback_;
    std::int64_t framesLeft_ = 0;
};

}  // namespace quillaby
