#pragma once

#include "hosts/desktop/painting/Cairo.h"
#include "runtime/base/Geometry.h"

namespace quillaby {

/// Something that can be drawn sharply at any size.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// What it covers, in its own coordinates.
    virtual Rect Bounds() const = 0;

    /// The point that stays in place when a raster is a little larger or smaller than it is shown.
    virtual Vec2 Anchor() const = 0;

    /// The scale of the raster that shows it best at a scale, both in pixels to one of its own units.
    virtual Vec2 RasterScale(Vec2 shown) const = 0;

    /// Draws with the origin at (0, 0). Several threads may call this at once. Throws when it cannot be drawn.
    virtual void Draw(cairo_t* pen, Vec2 scale) const = 0;
};

}  // namespace quillaby
