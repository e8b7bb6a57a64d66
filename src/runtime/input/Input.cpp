/*
 * Plays queued events into the state of one frame and notifies the objects under the pointer. Each
 * event's Take says whether the frame goes on, stops, or leaves that event at the head of the
 * queue for the next frame. Hover and drag notices follow once the events are done, so they see
 * the final position.
 */
#include "runtime/input/Input.h"

#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"

namespace quillaby {

Vec2 Input::Pointer() const {
    return Camera::Instance().PixelsToWorld(pixel_);
}

void Input::Deliver() {
    pointerMoved_ = pointerWentDown_ = false;
    key_.reset();
    typed_.clear();

    for (Next next = Next::GoOn; next == Next::GoOn && !queue_.empty();) {
        next = std::visit([this](const auto& event) { return Take(event); }, queue_.front());
        if (next != Next::RetryNextFrame) queue_.pop_front();
    }

    TrackHover();
    Tell(hovered_, &Component::OnHover);
    // The frame of a press sends no drag, and after a release `pressed_` is already null.
    if (!pointerWentDown_) Tell(pressed_, &Component::OnDrag);
}

Input::Next Input::Take(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    // While a pointer is down, others are ignored. Otherwise the mouse counts, and a finger only
    // when it presses.
    const bool isStranger = holder_ ? event.finger != *holder_  // a second finger
                                    : event.finger != PointerEvent::MOUSE && event.kind != Kind::Press;
    if (isStranger) return Next::GoOn;
    if (event.kind == Kind::Leave) {
        present_ = false;
        return Next::GoOn;
    }

    MoveTo(event);
    if (event.kind == Kind::Press && !holder_) {
        if (!typed_.empty()) return Next::RetryNextFrame;
        Press(event.finger);
        return Next::Stop;
    }
    if (event.kind == Kind::Release && holder_) {
        // The move is shown as a drag first. On the retry the pixel is unchanged, so the release
        // goes through.
        if (pointerMoved_) return Next::RetryNextFrame;
        Release();
        return Next::Stop;
    }
    return Next::GoOn;
}

Input::Next Input::Take(const KeyEvent& event) {
    // Typed text and a key never share a frame, which keeps their order.
    if (!typed_.empty()) return Next::RetryNextFrame;
    if (event.down) {
        held_.insert(event.key);
    } else if (held_.erase(event.key) == 0) {
        return Next::GoOn;  // it went down in another window
    }
    key_ = event;
    return Next::Stop;
}

Input::Next Input::Take(const TextEvent& event) {
    typed_ += event.text;
    return Next::GoOn;
}

Input::Next Input::Take(const InterruptEvent&) {
    held_.clear();
    if (holder_) Release();
    return Next::Stop;
}

void Input::MoveTo(const PointerEvent& event) {
    present_ = true;
    // Until a finger slips far enough, the pointer stays exactly where it came down.
    if (resting_ && (Camera::Instance().PixelsToWorld(event.pixel) - Pointer()).Length() < FINGER_SLIP) return;
    resting_ = false;
    pointerMoved_ = pointerMoved_ || event.pixel != pixel_;
    pixel_ = event.pixel;
}

void Input::Press(int finger) {
    // Hover must be current before `pressed_` copies it, as a finger may come down anywhere.
    TrackHover();
    holder_ = finger;
    resting_ = finger != PointerEvent::MOUSE;
    pointerWentDown_ = true;
    pressed_ = hovered_;
    Tell(pressed_, &Component::OnPress);
}

void Input::Release() {
    // A lifted finger points at nothing, whereas the mouse goes on hovering.
    if (holder_ != PointerEvent::MOUSE) present_ = false;
    holder_.reset();
    resting_ = false;
    // Cleared before the notice goes out, so the handler already finds the pointer up.
    Tell(std::exchange(pressed_, nullptr), &Component::OnRelease);
}

void Input::TrackHover() {
    const Ref<SceneObject> under = present_ ? Collider::FrontMostAt(Pointer()) : nullptr;
    // Kept apart from `hovered_`, so that an object that is gone can be told from none at all.
    const bool wasHovering = std::exchange(hovering_, static_cast<bool>(under));
    if (wasHovering && !(hovered_ && hovered_->IsActiveInScene())) HoveredVanished.Raise();
    if (under == hovered_) return;
    Tell(std::exchange(hovered_, under), &Component::OnExit);
    Tell(under, &Component::OnEnter);
}

void Input::Tell(const Ref<SceneObject>& object, void (Component::*notice)()) {
    if (object) object->Notify(notice);
}

}  // namespace quillaby
