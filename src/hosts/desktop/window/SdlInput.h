#pragma once

#include <optional>

#include <SDL_events.h>

#include "runtime/host/InputEvent.h"

namespace quillaby {

/// What an event of SDL means to the game, if anything. SDL gives the mouse's position in points, which on a dense
/// screen are larger than pixels.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 sizeInPixels, Vec2 sizeInPoints);

}  // namespace quillaby
