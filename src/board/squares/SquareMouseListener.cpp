/*
 * Reports a press on one square as a selection, or as the start of an arrow when a modifier key is
 * held. A release ends an arrow just when such a key is held at that moment.
 */
#include "board/squares/SquareMouseListener.h"

#include "runtime/base/Log.h"
#include "runtime/input/Input.h"

namespace quillaby {

std::optional<Key> SquareMouseListener::WhichKeyPressed() {
    // The first held key in this order wins, so Control with Shift counts as Control.
    for (const Key key : {Key::LeftControl, Key::LeftAlt, Key::LeftShift}) {
        if (Input::Instance().IsHeld(key)) return key;
    }
    return std::nullopt;
}

void SquareMouseListener::StartArrow() {
    Log::Debug("StartArrow {}", Square->Name);
    OnArrowBegin.Raise(Gesture());
}

void SquareMouseListener::EndArrow() {
    Log::Debug("EndArrow {}", Square->Name);
    OnArrowEnd.Raise(Gesture());
}

void SquareMouseListener::OnPress() {
    isKeyPressed() ? StartArrow() : SquareSelected.Raise(Gesture());
}

void SquareMouseListener::OnRelease() {
    if (isKeyPressed()) EndArrow();
}

SquareSelectedEvent SquareMouseListener::Gesture() const {
    return {Square, Input::Instance().Pointer(), WhichKeyPressed()};
}

}  // namespace quillaby
