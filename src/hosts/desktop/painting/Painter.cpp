/*
 * Turns the draws of a frame into stamps, from back to front, and has the canvas repaint where
 * they differ from what it shows. Sprites and texts get their rasters from the cache, while boxes
 * and videos become stamps directly. Prepare handles each kind of draw, and Place later fits a
 * raster to the canvas. The last frame and its stamps are kept index for index, so Stamps has to
 * run before Paint overwrites last_.
 */
#include "hosts/desktop/painting/Painter.h"

#include <fmt/format.h>

#include "hosts/desktop/painting/PaintedVideo.h"
#include "hosts/desktop/painting/RasterCache.h"
#include "hosts/desktop/painting/SvgArtwork.h"
#include "hosts/desktop/painting/TextArtwork.h"

namespace quillaby {
namespace {

/// Halves always go the same way, so that things an exact number of pixels apart stay so.
float Snapped(float coordinate) {
    // Both 2.5 and -2.5 go up, to 3 and -2. The extra hundredth lets a half that came out slightly
    // low, such as 2.495, go up too.
    return std::floor(coordinate + 0.51F);
}

PixelBox Snapped(const Rect& rect) {
    const auto pixel = [](float coordinate) {
        constexpr float FAR_AWAY = 1e6F;
        // The limits keep the conversion to int defined. fmax and fmin also drop a NaN, which ends
        // up at -FAR_AWAY.
        return static_cast<int>(std::fmin(std::fmax(Snapped(coordinate), -FAR_AWAY), FAR_AWAY));
    };
    return {pixel(rect.min.x), pixel(rect.min.y), pixel(rect.max.x), pixel(rect.max.y)};
}

Vec2 ScaleOf(const Affine& transform) {
    return {transform.xAxis.Length(), transform.yAxis.Length()};
}

/// An upright raster of just the right size lands on whole pixels, where it is sharpest and quickest to copy. Any
/// other is filtered into its exact place. Either way its clear margins are left out, which most drawings have.
Stamp Place(const Raster& raster, const Affine& transform, Color tint) {
    const PixelBox inked = raster.bitmap->Ink();
    const Rect ink{{static_cast<float>(inked.left), static_cast<float>(inked.top)},
                   {static_cast<float>(inked.right), static_cast<float>(inked.bottom)}};
    const bool upright = std::abs(transform.xAxis.y) + std::abs(transform.yAxis.x) < 0.01F;
    if (upright && raster.scale == raster.artwork->RasterScale(ScaleOf(transform))) {
        // ScaleOf yields lengths without a sign, so a mirrored draw can share the raster, and its
        // direction is taken from the axes again here.
        const Vec2 mirror{std::copysign(1.0F, transform.xAxis.x), std::copysign(1.0F, transform.yAxis.y)};
        const Vec2 anchor = raster.artwork->Anchor();
        // The anchor lands exactly where the transform puts it, and the raster is laid out around
        // it at its own scale. Along one axis, with scale 99.6, origin 10, anchor 0.5 and a raster
        // of scale 100 with corner 0, that is 59.8 - 50 = 9.8, which snaps to 10.
        const Vec2 corner = transform(anchor) + (raster.corner - anchor * raster.scale) * mirror;
        const Affine placement{{mirror.x, 0}, {0, mirror.y}, {Snapped(corner.x), Snapped(corner.y)}};
        return {Snapped(placement(ink)), tint, raster.bitmap, placement};
    }
    const Affine placement = transform * Affine::Of(raster.corner / raster.scale, Vec2{1, 1} / raster.scale);
    // The extra pixel on each side leaves room for the soft edge that filtering makes.
    return {Snapped(placement(ink).Grown({1, 1})), tint, raster.bitmap, placement};
}

/// No sprite's path begins with a line break.
std::string CacheKey(const TextDraw& text) {
    const auto bytes = [](Color c) {
        const auto level = [](float share) { return std::lround(share * 255); };
        return level(c.r) << 24 | level(c.g) << 16 | level(c.b) << 8 | level(c.a);
    };
    // The text comes last because it may hold spaces itself; the numbers before it cannot, so two
    // different draws do not run together into one key.
    return fmt::format("\n{} {} {:x} {:x} {:.3f} {}", static_cast<int>(text.weight), static_cast<int>(text.direction),
                       bytes(text.color), bytes(text.outlineColor), text.outlineWidth, text.text);
}

}  // namespace

Painter::Painter(FileAssets& assets, PangoTypography& typography)
    : assets_(assets), typography_(typography), cache_(std::make_unique<RasterCache>()) {}

// Deleting the cache needs the whole of RasterCache, which is included here.
Painter::~Painter() = default;

std::vector<PixelBox> Painter::Paint(const Frame& frame, Vec2 size, int lag, int steps) {
    const bool resized = Snapped({{}, size}) != Pixels().Box();
    const bool moved = frame != last_;
    creeping_ = false;
    // An unchanged frame still goes on when the canvas lags behind it or the cache has yet to
    // settle, so a picture that comes to rest is painted exactly.
    if (!moved && !resized && behind_ == 0 && cache_->IsSettled()) return {};
    std::vector<Stamp> stamps = Stamps(frame, size, true);
    last_ = frame;
    if (lag > 0 && moved && !resized) {
        stepsBehind_ += steps;
        // The bounds widen with the steps since the canvas was last painted: after three, a drift
        // of up to three pixels still counts as creeping.
        creeping_ = canvas_.LooksLike(stamps, static_cast<float>(std::max(stepsBehind_, 1)));
        // With a lag of 2, two frames in a row may be skipped and the third is painted. The
        // comparison is with the stamps on the canvas, not with the skipped ones, so small moves
        // add up until they show.
        if (behind_ < lag && canvas_.LooksLike(stamps, 1)) {
            ++behind_;
            return {};
        }
    }
    behind_ = 0;
    stepsBehind_ = 0;
    return canvas_.Show(std::move(stamps));
}

const Bitmap& Painter::PaintStill(const Frame& frame, Vec2 size) {
    // With last_ empty while Stamps fills stamped_ again, their sizes differ, and the next Paint
    // reuses no stamp from this still.
    last_.clear();
    stamped_.clear();
    behind_ = 0;
    stepsBehind_ = 0;
    canvas_.Show(Stamps(frame, size, false));
    return Pixels();
}

std::vector<Stamp> Painter::Stamps(const Frame& frame, Vec2 size, bool allowStandIns) {
    // A stand-in gives way to the exact raster under the same draw, and a video shows new pictures under the same draw.
    const bool reusing = allowStandIns && cache_->IsSettled() && stamped_.size() == last_.size();
    if (const PixelBox box = Snapped({{}, size}); box != Pixels().Box()) {
        canvas_ = Canvas(box.Width(), box.Height());
        stamped_.clear();
    }

    // Nothing for a draw that makes the stamp that it made in the last frame.
    std::vector<std::optional<Pending>> pending(frame.size());
    cache_->BeginFrame(allowStandIns);
    for (std::size_t index = 0; index < frame.size(); ++index) {
        const Draw& draw = frame[index];
        const bool same = reusing && index < last_.size() && draw == last_[index];
        if (same && !std::holds_alternative<VideoDraw>(draw)) continue;
        // An empty stamp is left out below.
        pending[index] = std::visit([this](const auto& some) { return this->Prepare(some); }, draw).value_or(Stamp{});
    }
    // Rasters are requested in the loop above but read only in the one below, once the cache has
    // ended its frame. The budget grows with the window, down to a fixed minimum for small ones.
    cache_->EndFrame(std::max(CACHED_WINDOWS * Pixels().ByteCount(), SMALLEST_BUDGET));

    // One entry for each draw, empty where nothing shows, so that an index means the same draw
    // here as in the frame. The canvas gets the list without the gaps.
    std::vector<std::optional<Stamp>> stamped(frame.size());
    std::vector<Stamp> stamps;
    stamps.reserve(frame.size());
    for (std::size_t index = 0; index < frame.size(); ++index) {
        std::optional<Stamp>& stamp = stamped[index];
        if (!pending[index]) {
            stamp = std::move(stamped_[index]);
        } else {
            auto* placing = std::get_if<Placing>(&*pending[index]);
            stamp =
                placing ? Place(placing->raster, placing->transform, placing->tint) : std::get<Stamp>(*pending[index]);
            // Only the box is cut; the placement stays, so the canvas still finds the right pixels
            // of the bitmap.
            stamp->box = stamp->box.Within(Pixels().Box());
            if (stamp->box.IsEmpty()) stamp.reset();
        }
        if (stamp) stamps.push_back(*stamp);
    }
    stamped_ = std::move(stamped);
    return stamps;
}

std::optional<Painter::Pending> Painter::Prepare(const SpriteDraw& draw) {
    if (draw.tint.a <= 0 || !IsVisible(draw.transform, {{0, 0}, {1, 1}})) return std::nullopt;
    const auto load = [&] { return std::make_shared<SvgArtwork>(assets_, draw.sprite->path); };
    return Placing{cache_->Find(draw.sprite->path, ScaleOf(draw.transform), load), draw.transform, draw.tint};
}

/// The raster is made at full strength, so that a fading label keeps the one that it has.
std::optional<Painter::Pending> Painter::Prepare(const TextDraw& draw) {
    const bool outlined = draw.outlineWidth > 0;
    const float opacity = std::max(draw.color.a, outlined ? draw.outlineColor.a : 0);
    // A generous guess that spares measuring the text: a size of 5 gets from -1 to 11 across. Too
    // large a box costs only a needless raster.
    const Rect roomEnough{{-1, -2}, {2 * static_cast<float>(draw.text.size()) + 1, 1}};
    if (opacity <= 0 || draw.text.empty() || !IsVisible(draw.transform, roomEnough)) return std::nullopt;

    TextDraw opaque = draw;
    // The stronger of the two becomes 1 and the other keeps its proportion. Alphas of 0.5 and 0.25
    // give 1 and 0.5 under a tint of 0.5; faded to 0.25 and 0.125 they give the same pair, and so
    // the same key. The check above has ruled out dividing by zero.
    opaque.color.a /= opacity;
    opaque.outlineColor = outlined ? draw.outlineColor.Faded(1 / opacity) : Color::Clear();
    // It refers to the local `opaque`, so it may be called only until this method returns.
    const auto load = [&] { return std::make_shared<TextArtwork>(typography_, opaque); };
    return Placing{cache_->Find(CacheKey(opaque), ScaleOf(draw.transform), load), draw.transform,
                   Color::White().WithAlpha(opacity)};
}

std::optional<Painter::Pending> Painter::Prepare(const BoxDraw& draw) {
    if (draw.color.a <= 0) return std::nullopt;
    return Stamp{Snapped(draw.pixels), draw.color};
}

std::optional<Painter::Pending> Painter::Prepare(const VideoDraw& draw) {
    const PixelBox box = Snapped(draw.pixels);
    auto* video = dynamic_cast<PaintedVideo*>(draw.video);
    // A null video fails the cast as well and is painted black. An empty box asks for no picture.
    auto picture = video && !box.IsEmpty() ? video->Picture(box.Width(), box.Height()) : nullptr;
    if (!picture) return Stamp{box, Color::Black()};
    const Affine placement{.origin = {static_cast<float>(box.left), static_cast<float>(box.top)}};
    // The picture number becomes the edition, without which new contents in the same bitmap would
    // compare equal and not be repainted.
    return Stamp{box, Color::White(), std::move(picture), placement, draw.pictureNumber};
}

/// False as well for a transform that holds anything but finite numbers.
bool Painter::IsVisible(const Affine& transform, const Rect& bounds) const {
    constexpr float THINNEST = 0.25F;
    const Vec2 scale = ScaleOf(transform);
    // The area of a transformed unit square over its longer side. Scales of 100 and 0.2 give 20 /
    // 100 = 0.2, too thin to show. Two scales of zero give 0 / 0, a NaN that the finiteness test
    // turns away.
    const float thickness = std::abs(transform.Determinant()) / std::max(scale.x, scale.y);
    return std::isfinite(thickness + transform.origin.Length()) && thickness >= THINNEST &&
           !Snapped(transform(bounds).Grown({1, 1})).Within(Pixels().Box()).IsEmpty();
}

}  // namespace quillaby
