#pragma once

#include <cairo.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/painting/Bitmap.h"

namespace quillaby {

using CairoContext = Handle<cairo_t, cairo_destroy>;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;

/// Lets cairo work in place on the rows from `top` up to `bottom`.
inline CairoSurface SurfaceOver(const Bitmap& bitmap, int top, int bottom) {
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Row(top)),
                                                            CAIRO_FORMAT_ARGB32, bitmap.Width(), bottom - top,
                                                            bitmap.Stride()));
}

}  // namespace quillaby
