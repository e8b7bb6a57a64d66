/*
 * Keeps the game's desktop window: input comes in through TakeInput, and finished pictures go out
 * through Present. TakeInput first asks MayHaveInput whether SDL needs to look at all, then hands
 * each event to TranslateInput. A window event makes it measure the window again and set exposed_,
 * upon which the next Present redraws the whole picture. The game counts in pixels while SDL
 * places windows and text areas in points, so the ratio of points_ to pixels_ converts between
 * them.
 */
#include "hosts/desktop/window/SdlWindow.h"

#include <stdexcept>
#include <utility>

#include <SDL_syswm.h>
#include <fmt/core.h>
#include <poll.h>

#include "hosts/desktop/window/SdlInput.h"
#include "hosts/desktop/window/SpriteSurface.h"

namespace quillaby {
namespace {

SDL_Point Whole(Vec2 point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

// At least 1 each way, because other code divides by these sizes.
Vec2 Measured(SDL_Window* window, void (*ask)(SDL_Window*, int*, int*)) {
    SDL_Point size{};
    ask(window, &size.x, &size.y);
    return {static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
}

/// In the display's nearest mode that is large enough or, when it has none, in the desktop's.
void TakeScreen(SDL_Window* window, int width, int height) {
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode nearest{};
    const bool switched = SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window), &wanted, &nearest) != nullptr &&
                          SDL_SetWindowDisplayMode(window, &nearest) == 0 &&
                          SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
    if (!switched) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

#ifdef SDL_VIDEO_DRIVER_X11
/// The window's connection to the X server, or null where it has another video system.
Display* XDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo system{};
    // SDL refuses to fill in the structure unless it carries the version the program was built
    // with.
    SDL_VERSION(&system.version);
    const bool x11 = SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11;
    return x11 ? system.info.x11.display : nullptr;
}
#endif

}  // namespace

SdlWindow::SdlWindow(FileAssets& assets, std::optional<Vec2> size) : assets_(assets) {
    // By now video_ has started SDL, since members are built in the order of their declaration;
    // the cursors and the window are likewise destroyed before SDL quits. The window stays hidden
    // until the first Present.
    const SDL_Point wanted = Whole(size.value_or(SuitableSize()));
    window_.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_.get(), Whole(SMALLEST).x, Whole(SMALLEST).y);
    SDL_SetWindowIcon(window_.get(), SpriteSurface(assets_, "ui/icon", {128, 128}).get());
    ReadSize();
}

/// 720 lines where they fit, and two thirds of a screen that has many more.
Vec2 SdlWindow::SuitableSize() {
    constexpr Vec2 USUAL{1280, 720};
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return USUAL;
    const float room = std::min(static_cast<float>(screen.w) / USUAL.x, static_cast<float>(screen.h) / USUAL.y);
    // A usable area of 3840 by 2160 has room 3, and max(1, 2) gives 2560 by 1440. At 1920 by 1080
    // room is 1.5 and both terms are 1, so it stays 1280 by 720. At 1024 by 768 room is 0.8, which
    // gives 1024 by 576.
    return USUAL * std::max(std::min(room, 1.0F), room * 2 / 3);
}

void SdlWindow::SetResolution(int width, int height, bool fullScreen) {
    SDL_SetWindowFullscreen(window_.get(), 0);
    if (fullScreen) return TakeScreen(window_.get(), width, height);
    const SDL_Point size = Whole(Vec2{static_cast<float>(width), static_cast<float>(height)} * points_ / pixels_);
    SDL_SetWindowSize(window_.get(), size.x, size.y);
}

void SdlWindow::SetCursor(const SpriteInfo* picture) {
    if (!picture) return SDL_SetCursor(SDL_GetDefaultCursor());
    // Cursors are kept by path alone, so a later size or pivot under the same path has no effect.
    // They must stay alive while SDL shows them. If one cannot be made, its entry stays null, the
    // old cursor remains, and the next call tries again.
    auto& cursor = cursors_[picture->path];
    if (!cursor) {
        const float unit = SuitableSize().y / 10;  // A cursor goes with the screen, whatever the window's size.
        const SDL_Point hotSpot = Whole(picture->pivot * unit);
        const SdlSurface surface = SpriteSurface(assets_, picture->path, picture->size * unit);
        cursor.reset(SDL_CreateColorCursor(surface.get(), hotSpot.x, hotSpot.y));
    }
    SDL_SetCursor(cursor.get());
}

void SdlWindow::SetTextEntry(const std::optional<TextEntry>& entry) {
    if (!entry) return SDL_StopTextInput();
    const SDL_Point corner = Whole(entry->area.min * points_ / pixels_);
    const SDL_Point size = Whole(entry->area.Size() * points_ / pixels_);
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void SdlWindow::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

std::vector<InputEvent> SdlWindow::TakeInput() {
    std::vector<InputEvent> input;
    if (!MayHaveInput()) return input;
    lookedAt_ = SDL_GetTicks64();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) {
            exposed_ = true;
            // Comes before the translation below, so that a pointer event after a resize in the
            // same batch is scaled by the new size.
            ReadSize();
        }
        if (auto translated = TranslateInput(event, pixels_, points_)) input.push_back(std::move(*translated));
    }
    return input;
}

/// SDL's look for input asks the X server each time, which costs more than all else in a frame where nothing happens.
/// It also sees to a change of focus some time after the server tells of it, and so is never put off for long.
bool SdlWindow::MayHaveInput() const {
#ifdef SDL_VIDEO_DRIVER_X11
    if (Display* display = XDisplayOf(window_.get()); display && SDL_GetTicks64() - lookedAt_ < LONGEST_UNLOOKED_MS) {
        pollfd sent{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        // Input can wait in three places: among events that Xlib has already read, as bytes on the
        // connection, and in SDL's own queue. The poll has a timeout of 0 and so never blocks.
        return QLength(display) > 0 || poll(&sent, 1, 0) > 0 ||
               SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    }
#endif
    return true;
}

int SdlWindow::InputSource() const {
#ifdef SDL_VIDEO_DRIVER_X11
    if (Display* display = XDisplayOf(window_.get())) return ConnectionNumber(display);
#endif
    return -1;
}

void SdlWindow::Present(const Bitmap& picture, std::vector<PixelBox> changed) {
    // exposed_ starts out true, so the first picture is drawn whole whatever boxes are passed.
    if (std::exchange(exposed_, false)) changed = {picture.Box()};
    if (changed.empty()) return;
    SDL_ShowWindow(window_.get());
    // Asked for each time, because a resize makes the earlier surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) throw std::runtime_error(fmt::format("cannot draw in the window ({})", SDL_GetError()));

    // Between pixels of one format this copies rows, twice as fast as a blit.
    std::vector<SDL_Rect> copied;
    for (const PixelBox& box : changed) {
        // The pitch counts bytes: at 5120 to the row and 4 to the pixel, a box at left 10, top 2
        // starts at 2 * 5120 + 10 * 4 = 10280. Boxes are not clipped here, so they must lie within
        // both the picture and the surface.
        auto* const into = static_cast<std::uint8_t*>(screen->pixels) + box.top * screen->pitch +
                           box.left * screen->format->BytesPerPixel;
        SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_RGB888, picture.Row(box.top) + box.left,
                          picture.Stride(), screen->format->format, into, screen->pitch);
        copied.push_back({box.left, box.top, box.Width(), box.Height()});
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size()));
}

void SdlWindow::SetNotice(std::string_view notice) {
    if (notice == notice_) return;
    notice_ = notice;
    SDL_SetWindowTitle(window_.get(), notice.empty() ? TITLE : fmt::format("{} ({})", TITLE, notice).c_str());
}

void SdlWindow::ReadSize() {
    pixels_ = Measured(window_.get(), SDL_GetWindowSizeInPixels);
    points_ = Measured(window_.get(), SDL_GetWindowSize);
}

}  // namespace quillaby
