#pragma once

#include <map>
#include <vector>

#include <SDL.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/painting/Bitmap.h"
#include "hosts/desktop/services/FileAssets.h"
#include "hosts/desktop/window/SdlVideo.h"
#include "runtime/host/InputEvent.h"
#include "runtime/host/Window.h"

namespace quillaby {

class SdlWindow : public Window {
public:
    static constexpr Vec2 SMALLEST{320, 240};

    /// Without a size it takes one that suits the screen. Throws when no window can be opened.
    SdlWindow(FileAssets& assets, std::optional<Vec2> size);

    Vec2 Size() const override { return pixels_; }
    bool IsFullScreen() const override { return Has(SDL_WINDOW_FULLSCREEN); }
    bool HasFocus() const override { return Has(SDL_WINDOW_INPUT_FOCUS); }
    void SetResolution(int width, int height, bool fullScreen) override;
    void SetCursor(const SpriteInfo* picture) override;
    void SetTextEntry(const std::optional<TextEntry>& entry) override;
    void SetClipboard(std::string_view text) override;

    /// What has happened since the last call. Only this call changes `Size`.
    std::vector<InputEvent> TakeInput();
    bool IsClosed() const { return closed_; }
    bool IsMinimized() const { return Has(SDL_WINDOW_MINIMIZED); }
    /// A descriptor that becomes readable when input may be waiting, or -1 where the video system has none to give.
    int InputSource() const;

    /// Shows a picture that differs from the last one only within the boxes.
    void Present(const Bitmap& picture, std::vector<PixelBox> changed);

    /// Shows a remark in the title bar; the empty text removes it.
    void SetNotice(std::string_view notice);

private:
    static constexpr const char* TITLE = "Quillaby Chess";

    /// How long input may go unlooked for while the window's connection brings nothing.
    static constexpr std::uint64_t LONGEST_UNLOOKED_MS = 250;

    static Vec2 SuitableSize();

    bool Has(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(window_.get()) & flag) != 0; }
    void ReadSize();
    bool MayHaveInput() const;

    FileAssets& assets_;
    SdlVideo video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    std::map<std::string, Handle<SDL_Cursor, SDL_FreeCursor>> cursors_;
    Vec2 pixels_;
    Vec2 points_;
    std::string notice_;
    bool closed_ = false;
    bool exposed_ = true;
    std::uint64_t lookedAt_ = 0;  ///< When SDL last looked for input, in its milliseconds.
};

}  // namespace quillaby
