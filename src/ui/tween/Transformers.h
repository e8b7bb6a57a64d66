#pragma once

#include <array>

#include "runtime/render/Renderer.h"

namespace quillaby {

/// Brings one property of an object to a target at a steady speed. Each step goes on from the property's value as it
/// is then, so what somebody else changes meanwhile stays.
class BaseTransformer {
public:
    virtual ~BaseTransformer() = default;

    /// One frame's step. Returns whether the target is still ahead.
    bool DoTransform();
    bool IsActive() const { return isActive_; }

    /// Puts the property on its target.
    void OnEnd();

protected:
    using Value = std::array<float, 3>;

    void Init(float animationTime, const Value& current, const Value& target);
    const Value& GetTarget() const { return target_; }

    virtual Value GetCurrentValue() const = 0;
    virtual void SetNewValue(const Value& value) = 0;

private:
    static constexpr float THRESHOLD = 0.001F;

    static float GetVal(float current, float step, float target);

    Value target_{};
    Value speed_{};
    bool isActive_ = false;
};

/// The position in the world.
class PositionTransform final : public BaseTransformer {
public:
    PositionTransform(SceneObject& object, float animationTime, Vec2 target);

private:
    Value GetCurrentValue() const override { return {object_->Position().x, object_->Position().y}; }
    void SetNewValue(const Value& value) override { object_->SetPosition({value[0], value[1]}); }

    Ref<SceneObject> object_;
};

/// The local scale.
class ScaleTransform final : public BaseTransformer {
public:
    ScaleTransform(SceneObject& object, float animationTime, Vec2 target);

private:
    Value GetCurrentValue() const override { return {object_->localScale.x, object_->localScale.y}; }
    void SetNewValue(const Value& value) override { object_->localScale = {value[0], value[1]}; }

    Ref<SceneObject> object_;
};

/// The opacity of the object's own look, whose colour stays as it was at the start.
class AlpfaTransformer final : public BaseTransformer {
public:
    AlpfaTransformer(SceneObject& object, float animationTime, float targetOpacity);

private:
    Value GetCurrentValue() const override { return sr_ ? Value{sr_->color.a} : GetTarget(); }
    void SetNewValue(const Value& value) override;

    Ref<Renderer> sr_;
    Color color_;
};

/// The colour of the object's own look, which it makes opaque.
class ColorTransformer final : public BaseTransformer {
public:
    ColorTransformer(SceneObject& object, float animationTime, Color targetColor);

private:
    Value GetCurrentValue() const override {
        return sr_ ? Value{sr_->color.r, sr_->color.g, sr_->color.b} : GetTarget();
    }
    void SetNewValue(const Value& value) override;

    Ref<Renderer> sr_;
};

}  // namespace quillaby
