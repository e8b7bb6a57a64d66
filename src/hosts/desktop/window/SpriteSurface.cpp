/*
 * Draws an SVG sprite into a premultiplied bitmap and copies it into an SDL surface with straight
 * alpha, as SDL expects it.
 */
#include "hosts/desktop/window/SpriteSurface.h"

#include "hosts/desktop/painting/Raster.h"
#include "hosts/desktop/painting/SvgArtwork.h"

namespace quillaby {
namespace {

std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    // A red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. No channel may exceed alpha, or its
    // bits would run into the next one.
    const auto channel = [&](unsigned shift) { return (pixel >> shift & 0xFFU) * 0xFFU / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

SdlSurface SpriteSurface(FileAssets& assets, const std::string& sprite, Vec2 pixels) {
    const Raster raster(std::make_shared<SvgArtwork>(assets, sprite), pixels);
    DrawRasters({&raster, 1});
    const Bitmap& bitmap = *raster.bitmap;
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        std::transform(bitmap.Row(0), bitmap.Row(bitmap.Height()), static_cast<std::uint32_t*>(surface->pixels),
                       Unpremultiplied);
    }
    return surface;
}

}  // namespace quillaby
