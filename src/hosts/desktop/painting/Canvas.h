#pragma once

#include <memory>
#include <vector>

#include "hosts/desktop/painting/Bitmap.h"
#include "runtime/base/Color.h"
#include "runtime/base/Geometry.h"

namespace quillaby {

/// A bitmap in its place on the canvas or, without one, a box of plain colour.
struct Stamp {
    PixelBox box;  ///< Nothing is painted outside it.
    Color tint;
    std::shared_ptr<const Bitmap> bitmap;
    Affine placement;  ///< From the bitmap's pixels to the canvas's.
    int edition = 0;   ///< Tells the contents of a bitmap that is reused apart.

    bool operator==(const Stamp&) const = default;
};

/// The window's pixels. It remembers the stamps that they show, and repaints only where the next ones differ.
class Canvas {
public:
    Canvas(int width, int height) : pixels_(width, height) {}

    /// Takes the stamps from back to front, and returns the boxes whose pixels were painted anew.
    std::vector<PixelBox> Show(std::vector<Stamp> stamps);

    /// Whether the stamps would look to anyone as the pixels do now: each the same picture as one shown, moved by a
    /// pixel at most and tinted alike to within a few levels of colour, or else too faint to make out. `reach` widens
    /// those bounds as many times.
    bool LooksLike(const std::vector<Stamp>& stamps, float reach) const;

    const Bitmap& Pixels() const { return pixels_; }

private:
    std::vector<PixelBox> Differences(const std::vector<Stamp>& stamps) const;
    void Press(const Stamp& stamp, const PixelBox& box) const;

    Bitmap pixels_;
    std::vector<Stamp> shown_;
};

}  // namespace quillaby
