#pragma once

#include <memory>

#include "hosts/desktop/painting/Artwork.h"
#include "hosts/desktop/painting/PangoTypography.h"
#include "runtime/host/Frame.h"

namespace quillaby {

/// A line of text in its colours, measured in ems from the left end of its baseline.
class TextArtwork : public Artwork {
public:
    TextArtwork(PangoTypography& typography, const TextDraw& text);

    Rect Bounds() const override { return bounds_; }
    Vec2 Anchor() const override { return {}; }
    Vec2 RasterScale(Vec2 shown) const override;
    void Draw(cairo_t* pen, Vec2 scale) const override;

private:
    std::shared_ptr<const cairo_path_t> contours_;
    Color color_;
    Color outlineColor_;
    float outlineWidth_;
    Rect bounds_;
};

}  // namespace quillaby
