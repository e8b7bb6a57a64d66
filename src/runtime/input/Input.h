#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "runtime/base/PerRun.h"
#include "runtime/host/InputEvent.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The pointer and the keyboard as they are in this frame, and the delivery of the pointer's notices.
///
/// Events are queued and a frame takes at most one press, release or key, so however fast they come, each is seen at
/// its own position and every component has had an update in between.
class Input {
public:
    /// The object under the pointer was deactivated or destroyed, and so gets no `OnExit`.
    Event<> HoveredVanished;

    static Input& Instance() { return PerRun<Input>(); }

    /// In the world, and in pixels from the window's top-left corner.
    Vec2 Pointer() const;
    Vec2 PointerPixel() const { return pixel_; }

    bool IsPointerDown() const { return holder_.has_value(); }
    bool PointerWentDown() const { return pointerWentDown_; }

    /// The object under the pointer, or null.
    SceneObject* Hovered() const { return hovered_.Get(); }

    bool IsHeld(Key key) const { return held_.contains(key); }
    bool WentDown(Key key) const { return key_ && key_->key == key && key_->down; }
    bool WentUp(Key key) const { return key_ && key_->key == key && !key_->down; }

    /// What was typed or pasted in this frame, which then has no key and no press.
    const std::string& Typed() const { return typed_; }

    void Post(InputEvent event) { queue_.push_back(std::move(event)); }
    bool IsIdle() const { return queue_.empty(); }

    /// Takes this frame's events from the queue and tells the objects concerned.
    void Deliver();

private:
    /// How far a finger may slip during a tap before it counts as moving, in world units.
    static constexpr float FINGER_SLIP = 0.15F;

    /// What becomes of the rest of the frame's input after an event.
    enum class Next { GoOn, Stop, RetryNextFrame };

    Next Take(const PointerEvent& event);
    Next Take(const KeyEvent& event);
    Next Take(const TextEvent& event);
    Next Take(const InterruptEvent& event);

    void MoveTo(const PointerEvent& event);
    void Press(int finger);
    void Release();
    void TrackHover();
    static void Tell(const Ref<SceneObject>& object, void (Component::*notice)());

    std::deque<InputEvent> queue_;

    Vec2 pixel_;
    bool present_ = false;       ///< The mouse is in the window, or a finger on it.
    std::optional<int> holder_;  ///< The finger, or the mouse, that is down.
    bool resting_ = false;       ///< The finger has not yet left the place where it came down.
    bool hovering_ = false;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> pressed_;
    std::set<Key> held_;

    bool pointerMoved_ = false;
    bool pointerWentDown_ = false;
    std::optional<KeyEvent> key_;
    std::string typed_;
};

}  // namespace quillaby
