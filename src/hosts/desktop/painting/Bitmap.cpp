/*
 * Keeps pixels in memory that pixman allocates and frees, and does the arithmetic on boxes of
 * them. Row points straight into that memory, where the Measure methods scan it and cairo borrows
 * it to write a PNG. Row and MeasureOpaque count on rows without padding.
 */
#include "hosts/desktop/painting/Bitmap.h"

#include <algorithm>
#include <new>
#include <span>
#include <stdexcept>

#include <pixman.h>

#include "hosts/desktop/painting/Cairo.h"

namespace quillaby {

PixelBox PixelBox::Within(const PixelBox& other) const {
    // Boxes that do not meet give an inside-out one: {0, 0, 4, 4} within {6, 0, 9, 4} is {6, 0, 4,
    // 4}, of width -2, which IsEmpty catches.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Joined(const PixelBox& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Box() reads width_ and height_, so both must stay declared before ink_.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      ink_(Box()),
      image_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, nullptr, 0)) {
    if (!image_) throw std::bad_alloc();
}

std::uint32_t* Bitmap::Row(int y) const {
    return pixman_image_get_data(Image()) + static_cast<std::ptrdiff_t>(y) * width_;
}

PixelBox Bitmap::MeasureInk(int top, int bottom) const {
    PixelBox ink;
    for (int y = top; y < bottom; ++y) {
        const std::span row(Row(y), width_);
        const auto isInked = [](std::uint32_t pixel) { return pixel != 0; };
        const auto first = std::find_if(row.begin(), row.end(), isInked);
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), isInked);
        // Counting back from rend() gives the column just past the last inked pixel: with ink at 3
        // and 6 in a row of 10, the box runs from 3 to 7.
        ink = ink.Joined({static_cast<int>(first - row.begin()), y, static_cast<int>(row.rend() - last), y + 1});
    }
    return ink;
}

bool Bitmap::MeasureOpaque(int top, int bottom) const {
    const std::span pixels(Row(top), static_cast<std::size_t>(width_) * (bottom - top));
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(SurfaceOver(*this, 0, height_).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

void Bitmap::Release::operator()(pixman_image* image) const {
    pixman_image_unref(image);
}

}  // namespace quillaby
