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
    std::vector<PixelBox> Paint(const Frame& frame, Vec2 size) { return Paint(frame, size, 0, 1); }

    /// The same for a screen, where a frame that looks just like the pixels, as a slow movement or fading brings, is
    /// left for a later one, which paints what has come about since. That is at most a few frames later, and at once
    /// when the picture stands still. `steps` tells how many sixtieths of a second came since the last frame.
    std::vector<PixelBox> PaintForTheEye(const Frame& frame, Vec2 size, int steps) {
        return Paint(frame, size, LONGEST_LAG, steps);
    }

    /// Whether the pixels show a frame a little before the last one, which one of the next few brings up to date.
    bool IsBehind() const { return behind_ > 0; }
    /// Whether the picture has changed since it was painted by no more than it may in a sixtieth of a second: then
    /// frames that come half as often look the same.
    bool IsCreeping() const { return creeping_; }

    /// Paints a frame that stands alone, with everything at its sharpest.
    const Bitmap& PaintStill(const Frame& frame, Vec2 size);

    const Bitmap& Pixels() const { return canvas_.Pixels(); }
    const RasterCache& Cache() const { return *cache_; }

private:
    /// How many windows full of pixels the cache may hold: enough for the few scenes between which a child goes.
    static constexpr std::size_t CACHED_WINDOWS = 8;
    static constexpr std::size_t SMALLEST_BUDGET = 16 << 20;
    /// How many frames in a row may be left unpainted, so that a screen shows a slow movement ten times a second or
    /// more, even with a frame every other sixtieth.
    static constexpr int LONGEST_LAG = 3;

    /// A raster that is placed once it is drawn, so that its stamp covers no more than its ink.
    struct Placing {
        Raster raster;
        Affine transform;
        Color tint;
    };
    using Pending = std::variant<Stamp, Placing>;

    std::vector<PixelBox> Paint(const Frame& frame, Vec2 size, int lag, int steps);
    /// Sizes the canvas to the window, and turns a frame into stamps on it. A draw just like the one in its place in
    /// the last frame makes the stamp that it made then, without looking for its raster or placing it again.
    std::vector<Stamp> Stamps(const Frame& frame, Vec2 size, bool allowStandIns);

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
    /// The stamp that each draw of the last frame made, if any.
    std::vector<std::optional<Stamp>> stamped_;
    int behind_ = 0;       ///< How many frames have gone by since the pixels showed the last one.
    int stepsBehind_ = 0;  ///< How many sixtieths of a second have.
    bool creeping_ = false;
};

}  // namespace quillaby
