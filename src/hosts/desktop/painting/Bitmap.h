#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

union pixman_image;

namespace quillaby {

/// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelBox Within(const PixelBox& other) const;
    /// The smallest box that holds both; an empty one adds nothing.
    PixelBox Joined(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// Pixels as 0xAARRGGBB with premultiplied colours, row after row without gaps. A new bitmap is clear.
class Bitmap {
public:
    Bitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return width_ * 4; }
    PixelBox Box() const { return {0, 0, width_, height_}; }
    std::size_t ByteCount() const { return static_cast<std::size_t>(Stride()) * height_; }

    std::uint32_t* Row(int y) const;
    pixman_image* Image() const { return image_.get(); }

    /// The box outside which every pixel is clear, as whoever drew them last said; at first the whole bitmap.
    PixelBox Ink() const { return ink_; }
    void SetInk(const PixelBox& ink) { ink_ = ink; }
    /// The box around the pixels of the rows from `top` up to `bottom` that are not clear.
    PixelBox MeasureInk(int top, int bottom) const;
    /// Whether every pixel is opaque, as whoever drew them last said; at first not.
    bool IsOpaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    /// Whether every pixel of the rows from `top` up to `bottom` is opaque.
    bool MeasureOpaque(int top, int bottom) const;

    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    struct Release {
        void operator()(pixman_image* image) const;
    };

    int width_;
    int height_;
    PixelBox ink_;
    bool opaque_ = false;
    std::unique_ptr<pixman_image, Release> image_;
};

}  // namespace quillaby
