/*
 * The view has a fixed height and a clamped width, and one scale serves both axes, so nothing is
 * stretched.
 */
#include "runtime/render/Camera.h"

#include "runtime/host/Host.h"

namespace quillaby {

float Camera::Aspect() {
    const Vec2 window = Host::Current().window.Size();
    return window.x / std::max(window.y, 1.0F);
}

Rect Camera::View() const {
    const float width = std::clamp(NARROWEST_VIEW.y * Aspect(), NARROWEST_VIEW.x, WIDEST_VIEW.x);
    return Rect::Around(position, {width, NARROWEST_VIEW.y});
}

Affine Camera::WorldToPixels() const {
    const Vec2 window = Host::Current().window.Size();
    // A window of 1920 by 1080 gives the smaller of 144 and 108 pixels to a unit.
    const float pixelsPerUnit = std::min(window.x / NARROWEST_VIEW.x, window.y / NARROWEST_VIEW.y);
    const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
    return Affine::Of(window / 2 - position * scale, scale);
}

}  // namespace quillaby
