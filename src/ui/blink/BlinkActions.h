/*
 * Defines the on and off states that a blinker switches between: visibility, scale, or a pair of
 * callbacks. The blinker calls Set with its current target and the state, and the factory makes
 * the action for a plain hint type.
 */
#pragma once

#include <memory>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

enum class ObjectHintType { OnOff, Scale };

/// What blinking does to its target, which may be gone.
class IBlinkAction {
public:
    virtual ~IBlinkAction() = default;

    virtual void Set(SceneObject* target, bool on) = 0;
};

class ShowHideBlinkAction : public IBlinkAction {
public:
    void Set(SceneObject* target, bool on) override {
        if (target) target->SetActive(on);
    }
};

class ScaleBlinkAction : public IBlinkAction {
public:
    // Both scales are fixed here: (1, 1) with 1.1 gives (1.1, 1.1) for on. The target's own scale
    // is not read, so a target of another size needs its scale passed in.
    explicit ScaleBlinkAction(Vec2 originalScale = {1, 1}, float factor = 1.1F)
        : original_(originalScale), on_(originalScale * factor) {}

    void Set(SceneObject* target, bool on) override {
        if (target) target->localScale = on ? on_ : original_;
    }

private:
    Vec2 original_;
    Vec2 on_;
};

class CustomBlinkAction : public IBlinkAction {
public:
    CustomBlinkAction(Action onAction, Action offAction)
        : onAction_(std::move(onAction)), offAction_(std::move(offAction)) {}

    // The target is ignored, so the callbacks run even when it is gone.
    void Set(SceneObject* /*target*/, bool on) override {
        // An empty callback is skipped, so one side may be left out.
        if (const Action& action = on ? onAction_ : offAction_) action();
    }

private:
    Action onAction_;
    Action offAction_;
};

namespace BlinkActionFactory {

inline std::unique_ptr<IBlinkAction> GetAction(ObjectHintType type) {
    if (type == ObjectHintType::Scale) return std::make_unique<ScaleBlinkAction>();
    return std::make_unique<ShowHideBlinkAction>();
}

}  // namespace BlinkActionFactory
}  // namespace quillaby
