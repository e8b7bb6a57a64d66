/*
 * Describes a sprite by name only and loads nothing until it is drawn.
 */
#pragma once

#include <string>
#include <utility>

#include "hosts/desktop/painting/Artwork.h"
#include "hosts/desktop/services/FileAssets.h"

namespace quillaby {

/// A sprite's drawing, stretched over the unit square.
class SvgArtwork : public Artwork {
public:
    SvgArtwork(FileAssets& assets, std::string sprite) : assets_(assets), sprite_(std::move(sprite)) {}

    Rect Bounds() const override { return {{0, 0}, {1, 1}}; }
    Vec2 Anchor() const override { return Bounds().Center(); }
    Vec2 RasterScale(Vec2 shown) const override;
    void Draw(cairo_t* pen, Vec2 scale) const override;

private:
    // Read from at each `Draw`, so it must outlive the artwork.
    FileAssets& assets_;
    std::string sprite_;
};

}  // namespace quillaby
