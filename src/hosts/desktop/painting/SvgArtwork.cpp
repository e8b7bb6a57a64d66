/*
 * Reads, parses and renders a sprite's SVG file with librsvg. This happens anew in each `Draw`, so
 * threads that draw bands of the same sprite share no parsed drawing.
 */
#include "hosts/desktop/painting/SvgArtwork.h"

#include <stdexcept>

#include <librsvg/rsvg.h>

namespace quillaby {

/// Rounding up leaves no gaps between sprites that touch.
Vec2 SvgArtwork::RasterScale(Vec2 shown) const {
    constexpr float ROUNDING_NOISE = 0.01F;
    // Without this, a size of 64.005 that is meant as 64 would become 65.
    return {std::ceil(shown.x - ROUNDING_NOISE), std::ceil(shown.y - ROUNDING_NOISE)};
}

void SvgArtwork::Draw(cairo_t* pen, Vec2 scale) const {
    const std::string source = assets_.Read("art/" + sprite_ + ".svg").value_or("");
    const Handle<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), nullptr));
    RsvgRectangle page{};
    if (drawing && rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &page.width, &page.height)) {
        // The page is rendered at its own size, so a page 200 wide at scale 50 is shrunk to a
        // quarter.
        cairo_scale(pen, scale.x / page.width, scale.y / page.height);
        if (rsvg_handle_render_document(drawing.get(), pen, &page, nullptr)) return;
    }
    throw std::runtime_error("The picture " + sprite_ + " is missing or damaged");
}

}  // namespace quillaby
