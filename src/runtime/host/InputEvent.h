#pragma once

#include <string>
#include <variant>

#include "runtime/base/Geometry.h"

namespace quillaby {

/// The keys that mean something to the game. The host turns the system's shortcuts into the last three, and a paste
/// into typed text.
enum class Key {
    LeftShift,
    RightShift,
    LeftControl,
    LeftAlt,
    Return,
    KeypadEnter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut
};

/// The mouse with its first button, or a finger.
struct PointerEvent {
    enum class Kind {
        Move,
        Press,
        Release,
        Leave  ///< The mouse has left the window.
    };
    static constexpr int MOUSE = -1;

    Kind kind = Kind::Move;
    Vec2 pixel;  ///< From the window's top-left corner.
    int finger = MOUSE;
};

/// A held key repeats its `down`.
struct KeyEvent {
    Key key = Key::Return;
    bool down = true;
};

struct TextEvent {
    std::string text;
};

/// The window has lost the focus, or the system has taken a touch away: whatever is held is let go.
struct InterruptEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, InterruptEvent>;

}  // namespace quillaby
