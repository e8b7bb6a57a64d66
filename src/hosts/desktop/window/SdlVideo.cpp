#include "hosts/desktop/window/SdlVideo.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace quillaby {

SdlVideo::SdlVideo() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would seem to hang.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open the window on (") + SDL_GetError() + ")");
    }
    // The pixels are finished when SDL gets them. X takes them through shared memory, faster than through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

SdlVideo::~SdlVideo() {
    SDL_Quit();
}

}  // namespace quillaby
