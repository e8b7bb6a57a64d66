/*
 * Turns one SDL event at a time into the game's own input event, or into nothing. TranslateInput
 * goes by the event's type: the mouse is scaled from points to pixels, fingers go through
 * TranslateFinger, and keys through TranslateKey, which tries plain keys first, then shortcuts,
 * then paste. Nothing is kept between calls, so the caller has to pass window sizes that are
 * current.
 */
#include "hosts/desktop/window/SdlInput.h"

#include <climits>

#include <SDL_clipboard.h>

#include "hosts/desktop/Handle.h"

namespace quillaby {
namespace {

std::optional<Key> PlainKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

/// On a Hebrew, Arabic or Cyrillic keyboard a shortcut goes by the place of the key.
SDL_Keycode LatinLetter(const SDL_Keysym& key) {
    // A Latin letter stays as the layout gives it, so a French layout keeps its own A. Otherwise
    // the place decides: the key with the scancode two after SDL_SCANCODE_A gives SDLK_a + 2,
    // which is c, whatever is printed on it.
    const bool isLatin = key.sym >= SDLK_a && key.sym <= SDLK_z;
    if (isLatin || key.scancode < SDL_SCANCODE_A || key.scancode > SDL_SCANCODE_Z) return key.sym;
    return SDLK_a + (key.scancode - SDL_SCANCODE_A);
}

std::optional<Key> ShortcutKey(SDL_Keycode letter) {
    switch (letter) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (const auto key = PlainKey(event.keysym.sym)) return KeyEvent{*key, down};

    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    const SDL_Keycode letter = LatinLetter(event.keysym);
    // A release counts even without Control, because Control may be let go before the letter, and
    // the game would then see Copy pressed but never released. So the release of a plainly typed c
    // is reported too.
    if (const auto key = ShortcutKey(letter); key && (control || !down)) return KeyEvent{*key, down};

    const bool paste = (control && letter == SDLK_v) || ((event.keysym.mod & KMOD_SHIFT) != 0 && letter == SDLK_INSERT);
    if (paste && down) return TextEvent{Handle<char, SDL_free>(SDL_GetClipboardText()).get()};
    return std::nullopt;
}

/// A touchpad reports fingers too, but those move the mouse.
std::optional<InputEvent> TranslateFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event, Vec2 size) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL gives a finger's place as a share of the window, from 0 to 1: 0.5 across 1280 pixels is
    // 640. The mask keeps the low 31 bits of the 64-bit finger id, so the number is never
    // negative.
    return PointerEvent{kind, Vec2{event.x, event.y} * size, static_cast<int>(event.fingerId & INT_MAX)};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 sizeInPixels, Vec2 sizeInPoints) {
    using Kind = PointerEvent::Kind;
    // At 1600 pixels to 800 points, x = 100 becomes 100 * 1600 / 800 = 200. Neither side of the
    // size in points may be zero.
    const auto mouse = [&](Kind kind, int x, int y) {
        return PointerEvent{kind, Vec2{static_cast<float>(x), static_cast<float>(y)} * sizeInPixels / sizeInPoints};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                         event.button.y);
        case SDL_FINGERDOWN: return TranslateFinger(Kind::Press, event.tfinger, sizeInPixels);
        case SDL_FINGERMOTION: return TranslateFinger(Kind::Move, event.tfinger, sizeInPixels);
        case SDL_FINGERUP: return TranslateFinger(Kind::Release, event.tfinger, sizeInPixels);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) return PointerEvent{Kind::Leave};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InterruptEvent{};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace quillaby
