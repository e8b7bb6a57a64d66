/*
 * Passes full screen, the cursor and the text field on to the page's scripts.
 */
#include "hosts/web/glue/WebWindow.h"

namespace quillaby {

/// A page has no say in its window's size.
void WebWindow::SetResolution(int /*width*/, int /*height*/, bool fullScreen) {
    screen_.call<void>("setFullScreen", fullScreen);
}

void WebWindow::SetCursor(const SpriteInfo* picture) {
    // No picture means the browser's own cursor comes back.
    if (!picture) return screen_.call<void>("resetCursor");
    screen_.call<void>("setCursor", picture->path, picture->size.x, picture->size.y, picture->pivot.x,
                       picture->pivot.y);
}

void WebWindow::SetTextEntry(const std::optional<TextEntry>& entry) {
    if (!entry) return keyboard_.call<void>("close");
    // The script gets fractions of the window, not pixels: a left edge at 200 in a window 800 wide
    // becomes 0.25.
    const Vec2 corner = entry->area.min / size_;
    const Vec2 size = entry->area.Size() / size_;
    keyboard_.call<void>("open", corner.x, corner.y, size.x, size.y, entry->secret);
}

}  // namespace quillaby
