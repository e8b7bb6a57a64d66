#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "hosts/desktop/painting/Canvas.h"
#include "hosts/desktop/painting/PangoTypography.h"
#include "hosts/desktop/painting/Raster.h"
#include "runtime/host/Frame.h"

namespace quillaby {

class RasterCache;

/// Turns frames into pixels without a GPU, for the window and for screenshots alike.
class Painter {
public:
    Painter(FileAssets& assets, PangoTypography& typography);
    ~Painter();

    /// Paints the next frame of a moving picture, and returns the boxes in which the pixels may have changed.
    std::vector<PixelBox> Paint(const Frame& frame, Vec2 size);

    /// Paints a frame that stands alone, with everything at its sharpest.
    const Bitmap& PaintStill(const Frame& frame, Vec2 size);

    const Bitmap& Pixels() const { return canvas_.Pixels(); }
    const RasterCache& Cache() const { return *cache_; }

private:
    /// How many windows full of pixels the cache may hold: enough for the few scenes between which a child goes.
    static constexpr std::size_t CACHED_WINDOWS = 8;
    static constexpr std::size_t SMALLEST_BUDGET = 16 << 20;

    /// A raster that is placed once it is drawn, so that its stamp covers no more than its ink.
    struct Placing {
        Raster raster;
        Affine transform;
        Color tint;
    };
    using Pending = std::variant<Stamp, Placing>;

    std::vector<PixelBox> Show(const Frame& frame, Vec2 size, bool allowStandIns);

    std::optional<Pending> Prepare(const SpriteDraw& draw);
    std::optional<Pending> Prepare(const TextDraw& draw);
    static std::optional<Pending> Prepare(const BoxDraw& draw);
    static std::optional<Pending> Prepare(const VideoDraw& draw);
    bool IsVisible(const Affine& transform, const Rect& bounds) const;

    FileAssets& assets_;
    PangoTypography& typography_;
    std::unique_ptr<RasterCache> cache_;
    Canvas canvas_{1, 1};
    Frame last_;
};

}  // namespace quillaby
