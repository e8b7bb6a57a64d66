#pragma once

#include <string>

#include <SDL_surface.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/services/FileAssets.h"
#include "runtime/base/Geometry.h"

namespace quillaby {

using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A sprite in the form that SDL wants for cursors and icons. Null when there is no memory for it.
SdlSurface SpriteSurface(FileAssets& assets, const std::string& sprite, Vec2 pixels);

}  // namespace quillaby
