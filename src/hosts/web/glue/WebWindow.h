/*
 * Presents the page's canvas as the game's window. Its size is only what Resize was last told,
 * whereas full screen and focus are asked of the script at each call.
 */
#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Window.h"

namespace quillaby {

/// The canvas, which always fills the browser's window.
class WebWindow : public Window {
public:
    explicit WebWindow(const Script& page) : screen_(page["screen"]), keyboard_(page["keyboard"]) {}

    void Resize(Vec2 size) { size_ = size; }

    Vec2 Size() const override { return size_; }
    bool IsFullScreen() const override { return screen_.call<bool>("isFullScreen"); }
    bool HasFocus() const override { return screen_.call<bool>("hasFocus"); }
    void SetResolution(int width, int height, bool fullScreen) override;
    void SetCursor(const SpriteInfo* picture) override;
    void SetTextEntry(const std::optional<TextEntry>& entry) override;
    void SetClipboard(std::string_view text) override { keyboard_.call<void>("copy", std::string(text)); }

private:
    Script screen_;
    Script keyboard_;
    // Not zero, because SetTextEntry divides by it and may be called before the first Resize.
    Vec2 size_{1, 1};
};

}  // namespace quillaby
