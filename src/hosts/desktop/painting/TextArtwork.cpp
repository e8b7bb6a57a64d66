/*
 * Traces a line's contours once, on construction, and then paints that same path at whatever scale
 * is asked for, the outline first and the letters over it.
 */
#include "hosts/desktop/painting/TextArtwork.h"

#include <span>

namespace quillaby {
namespace {

/// A curve never leaves the rectangle around its control points.
Rect ControlPointBounds(const cairo_path_t& path) {
    Rect bounds;
    // A header's length counts the header itself, so the next one lies that far on, and an element
    // that closes a path has no points.
    for (int at = 0; at < path.num_data; at += path.data[at].header.length) {
        for (const cairo_path_data_t& each : std::span(path.data + at + 1, path.data[at].header.length - 1)) {
            const Vec2 point{static_cast<float>(each.point.x), static_cast<float>(each.point.y)};
            bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
            bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
        }
    }
    return bounds;
}

void Dip(cairo_t* pen, Color color) {
    cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
}

}  // namespace

TextArtwork::TextArtwork(PangoTypography& typography, const TextDraw& text)
    : contours_(typography.Trace(text.text, text.weight, text.direction)),
      color_(text.color),
      outlineColor_(text.outlineColor),
      outlineWidth_(text.outlineWidth) {
    const Rect traced = ControlPointBounds(*contours_);
    // From the tracing's units to ems, so 128 becomes 0.5. The margin holds the outline, which
    // reaches its full width beyond the contours.
    bounds_ =
        Rect{traced.min / PangoTypography::EM, traced.max / PangoTypography::EM}.Grown({outlineWidth_, outlineWidth_});
}

/// The steps are so fine that even a long line ends within a pixel of its measured width.
Vec2 TextArtwork::RasterScale(Vec2 shown) const {
    // A scale of 20.01 becomes 640 / 32 = 20, so nearly equal scales share a raster.
    constexpr float STEPS_PER_PIXEL = 32;
    return Vec2{std::round(shown.x * STEPS_PER_PIXEL), std::round(shown.y * STEPS_PER_PIXEL)} / STEPS_PER_PIXEL;
}

void TextArtwork::Draw(cairo_t* pen, Vec2 scale) const {
    cairo_scale(pen, scale.x / PangoTypography::EM, scale.y / PangoTypography::EM);
    cairo_append_path(pen, contours_.get());
    if (outlineWidth_ > 0) {
        Dip(pen, outlineColor_);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside the contour, where the fill goes over it, so it is drawn twice
        // as wide: 0.05 em makes 25.6 units.
        cairo_set_line_width(pen, 2 * outlineWidth_ * PangoTypography::EM);
        // Keeps the path, which the fill still needs.
        cairo_stroke_preserve(pen);
    }
    Dip(pen, color_);
    cairo_fill(pen);
}

}  // namespace quillaby
