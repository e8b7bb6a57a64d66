#pragma once

#include <optional>

#include "board/squares/Square.h"
#include "runtime/base/Event.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Ref.h"
#include "runtime/host/InputEvent.h"
#include "ui/CursorManager.h"

namespace quillaby {

struct SquareSelectedEvent {
    Ref<quillaby::Square> Square;
    /// The pointer's, in the world.
    Vec2 Position;
    /// The modifier that makes the gesture an arrow.
    std::optional<Key> KeyCode;
};

/// Reports the taps on a square, and the gestures that draw an arrow from it while a modifier key is held.
class SquareMouseListener : public Pointable {
public:
    Ref<quillaby::Square> Square;
    /// Raised by the press, without waiting for the release.
    Event<SquareSelectedEvent> SquareSelected;
    Event<SquareSelectedEvent> OnArrowBegin;
    /// Raised on the square where the gesture began; its target lies under the event's position.
    Event<SquareSelectedEvent> OnArrowEnd;

    static bool isKeyPressed() { return WhichKeyPressed().has_value(); }
    static std::optional<Key> WhichKeyPressed();

    void StartArrow();
    void EndArrow();

    void OnPress() override;
    void OnRelease() override;

private:
    SquareSelectedEvent Gesture() const;
};

}  // namespace quillaby
