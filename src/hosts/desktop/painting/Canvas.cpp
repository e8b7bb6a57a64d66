#include "hosts/desktop/painting/Canvas.h"

#include <algorithm>
#include <span>

#include <pixman.h>

#include "hosts/desktop/Handle.h"

namespace quillaby {
namespace {

using PixmanImage = Handle<pixman_image_t, pixman_image_unref>;

/// The union of some boxes.
class Region {
public:
    explicit Region(const std::vector<PixelBox>& boxes) {
        std::vector<pixman_box32_t> converted;
        converted.reserve(boxes.size());
        for (const PixelBox& box : boxes) converted.push_back({box.left, box.top, box.right, box.bottom});
        pixman_region32_init_rects(&region_, converted.data(), static_cast<int>(converted.size()));
    }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region() { pixman_region32_fini(&region_); }

    /// They do not overlap.
    std::vector<PixelBox> Boxes() {
        int count = 0;
        const pixman_box32_t* first = pixman_region32_rectangles(&region_, &count);
        std::vector<PixelBox> boxes;
        for (const pixman_box32_t& box : std::span(first, count)) boxes.push_back({box.x1, box.y1, box.x2, box.y2});
        return boxes;
    }

private:
    pixman_region32_t region_{};
};

PixmanImage Solid(Color color) {
    const auto level = [](float share) { return static_cast<std::uint16_t>(std::clamp(share, 0.0F, 1.0F) * 0xFFFF); };
    const float alpha = std::min(color.a, 1.0F);
    const auto premultiplied = [&](float share) { return level(std::min(share, 1.0F) * alpha); };
    const pixman_color_t value{premultiplied(color.r), premultiplied(color.g), premultiplied(color.b), level(alpha)};
    return PixmanImage(pixman_image_create_solid_fill(&value));
}

/// Sets the stamp's bitmap up to be read in pixels from the corner of the stamp's box, which keeps the numbers within
/// pixman's fixed-point range.
pixman_image_t* Aimed(const Stamp& stamp) {
    const Affine linear{stamp.placement.xAxis, stamp.placement.yAxis, {}};
    const Vec2 across = linear.Preimage({1, 0});
    const Vec2 down = linear.Preimage({0, 1});
    const Vec2 start =
        stamp.placement.Preimage({static_cast<float>(stamp.box.left), static_cast<float>(stamp.box.top)});
    const auto fixed = [](float value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); };
    const pixman_transform_t transform{{{fixed(across.x), fixed(down.x), fixed(start.x)},
                                        {fixed(across.y), fixed(down.y), fixed(start.y)},
                                        {0, 0, pixman_fixed_1}}};
    pixman_image_t* image = stamp.bitmap->Image();
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return image;
}

bool IsOnlyMoved(const Affine& placement) {
    return placement == Affine{.origin = {std::round(placement.origin.x), std::round(placement.origin.y)}};
}

/// Where the pixels for a box of the canvas come from.
struct Source {
    pixman_image_t* image = nullptr;
    int x = 0;
    int y = 0;

    static Source Of(const Stamp& stamp, const PixelBox& box) {
        if (!IsOnlyMoved(stamp.placement)) return {Aimed(stamp), box.left - stamp.box.left, box.top - stamp.box.top};
        pixman_image_set_transform(stamp.bitmap->Image(), nullptr);
        const Vec2 origin = stamp.placement.origin;
        return {stamp.bitmap->Image(), box.left - static_cast<int>(origin.x), box.top - static_cast<int>(origin.y)};
    }

    void Onto(const Bitmap& target, const PixelBox& box, pixman_op_t op, pixman_image_t* mask = nullptr) const {
        pixman_image_composite32(op, image, mask, target.Image(), x, y, 0, 0, box.left, box.top, box.Width(),
                                 box.Height());
    }
};

/// Every pixel of its box, as pressed, is opaque.
bool IsOpaque(const Stamp& stamp) {
    if (!stamp.bitmap) return stamp.tint.a >= 1;
    return stamp.tint == Color::White() && stamp.bitmap->IsOpaque() && IsOnlyMoved(stamp.placement);
}

/// A share of full strength that the eye cannot tell from none, nor a tint from one that differs by as much: five
/// levels of colour.
constexpr float FAINT = 1.0F / 48;

bool IsFaint(const Stamp& stamp, float reach) {
    return stamp.tint.a < FAINT * reach;
}

bool IsTintedAlike(Color one, Color other, float reach) {
    const float near = FAINT * reach;
    return std::abs(one.r - other.r) < near && std::abs(one.g - other.g) < near && std::abs(one.b - other.b) < near &&
           std::abs(one.a - other.a) < near;
}

/// The farthest that a pixel of the bitmap lies from where the other placement puts it, along either axis. The corners
/// lie farthest, since both placements are affine.
float Drift(const Stamp& one, const Stamp& other) {
    const auto width = static_cast<float>(one.bitmap->Width());
    const auto height = static_cast<float>(one.bitmap->Height());
    float farthest = 0;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{width, 0}, Vec2{0, height}, Vec2{width, height}}) {
        const Vec2 apart = one.placement(corner) - other.placement(corner);
        farthest = std::max({farthest, std::abs(apart.x), std::abs(apart.y)});
    }
    return farthest;
}

bool LookAlike(const Stamp& shown, const Stamp& next, float reach) {
    if (shown.bitmap != next.bitmap || shown.edition != next.edition || !IsTintedAlike(shown.tint, next.tint, reach)) {
        return false;
    }
    // A picture on whole pixels may lie up to half a pixel from its place anyway.
    return shown.bitmap ? Drift(shown, next) <= reach : shown.box == next.box;
}

}  // namespace

std::vector<PixelBox> Canvas::Show(std::vector<Stamp> stamps) {
    std::vector<PixelBox> damage = Region(Differences(stamps)).Boxes();
    shown_ = std::move(stamps);
    for (const PixelBox& damaged : damage) {
        // Nothing beneath the top-most stamp that covers the whole box shows through it.
        const auto cover = std::find_if(shown_.rbegin(), shown_.rend(), [&](const Stamp& stamp) {
            return stamp.box.Within(damaged) == damaged && IsOpaque(stamp);
        });
        for (auto stamp = cover == shown_.rend() ? shown_.begin() : std::next(cover).base(); stamp != shown_.end();
             ++stamp) {
            if (const PixelBox box = stamp->box.Within(damaged); !box.IsEmpty()) Press(*stamp, box);
        }
    }
    return damage;
}

/// Stamps that both lists have in the same order leave their pixels alone; every other stamp's box is damaged.
std::vector<PixelBox> Canvas::Differences(const std::vector<Stamp>& stamps) const {
    std::vector<PixelBox> boxes;
    auto old = shown_.begin();
    for (const Stamp& stamp : stamps) {
        const auto twin = std::find(old, shown_.end(), stamp);
        if (twin == shown_.end()) {
            boxes.push_back(stamp.box);
            continue;
        }
        for (; old != twin; ++old) boxes.push_back(old->box);
        ++old;
    }
    for (; old != shown_.end(); ++old) boxes.push_back(old->box);
    return boxes;
}

/// The stamps come in the same order as those shown, but for those that faded in or out.
bool Canvas::LooksLike(const std::vector<Stamp>& stamps, float reach) const {
    const auto faint = [reach](const Stamp& stamp) { return IsFaint(stamp, reach); };
    auto shown = shown_.begin();
    for (const Stamp& stamp : stamps) {
        while (shown != shown_.end() && !LookAlike(*shown, stamp, reach) && faint(*shown)) ++shown;
        if (shown != shown_.end() && LookAlike(*shown, stamp, reach)) {
            ++shown;
        } else if (!faint(stamp)) {
            return false;
        }
    }
    return std::all_of(shown, shown_.end(), faint);
}

void Canvas::Press(const Stamp& stamp, const PixelBox& box) const {
    if (!stamp.bitmap) return Source{Solid(stamp.tint).get()}.Onto(pixels_, box, PIXMAN_OP_OVER);

    const Source source = Source::Of(stamp, box);
    if (stamp.tint == Color::White()) return source.Onto(pixels_, box, PIXMAN_OP_OVER);

    const PixmanImage tint = Solid(stamp.tint);
    if (stamp.tint.WithAlpha(1) == Color::White()) return source.Onto(pixels_, box, PIXMAN_OP_OVER, tint.get());

    // In one pass a coloured mask would let the background through, channel by channel.
    const Bitmap tinted(box.Width(), box.Height());
    pixman_image_set_component_alpha(tint.get(), 1);
    source.Onto(tinted, tinted.Box(), PIXMAN_OP_SRC, tint.get());
    Source{tinted.Image()}.Onto(pixels_, box, PIXMAN_OP_OVER);
}

}  // namespace quillaby
