#pragma once

#include <memory>
#include <span>

#include "hosts/desktop/painting/Artwork.h"
#include "hosts/desktop/painting/Bitmap.h"

namespace quillaby {

/// An artwork turned into pixels at one scale.
struct Raster {
    /// The bitmap stays clear until `DrawRasters`.
    Raster(std::shared_ptr<const Artwork> source, Vec2 pixelsPerUnit);

    std::shared_ptr<const Artwork> artwork;
    Vec2 scale;
    Vec2 corner;  ///< The bitmap's top-left corner, in pixels from the artwork's origin.
    std::shared_ptr<Bitmap> bitmap;
};

/// Fills the bitmaps, on all cores, and measures their ink. An artwork that cannot be drawn is logged and stays clear.
void DrawRasters(std::span<const Raster> rasters);

}  // namespace quillaby
