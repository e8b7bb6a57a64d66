#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/Geometry.h"
#include "runtime/host/Frame.h"

namespace quillaby {

/// The text field that has the keyboard.
struct TextEntry {
    Rect area;  ///< In pixels.
    bool secret = false;
};

/// The window or page that the game is shown in.
class Window {
public:
    virtual ~Window() = default;

    /// In the pixels that frames and pointer positions are given in.
    virtual Vec2 Size() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;

    /// The picture's pivot is the hot spot; null stands for the system's own cursor.
    virtual void SetCursor(const SpriteInfo* picture) = 0;

    /// Typed text is wanted (and an on-screen keyboard shown) exactly while there is an entry.
    virtual void SetTextEntry(const std::optional<TextEntry>& entry) = 0;

    virtual void SetClipboard(std::string_view text) = 0;
};

}  // namespace quillaby
