#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// Maps the world, where y points up, to the window's pixels, which count from the top-left corner.
///
/// The view is 10 units high, and from 4:3 to 25:9 wide. A window outside that range gets bars.
class Camera {
public:
    /// What every screen shows, and so where everything tappable belongs.
    static constexpr Vec2 NARROWEST_VIEW{10.0F * 4 / 3, 10};
    static constexpr Vec2 WIDEST_VIEW{10.0F * 25 / 9, 10};

    /// The point in the middle of the view. A scene load puts it back to the origin.
    Vec2 position;

    static Camera& Instance() { return PerRun<Camera>(); }

    /// The window's width over its height.
    static float Aspect();

    /// The part of the world that is on the screen.
    Rect View() const;

    Affine WorldToPixels() const;
    Vec2 PixelsToWorld(Vec2 pixel) const { return WorldToPixels().Preimage(pixel); }

    /// From (0, 0) at the bottom left of the view to (1, 1) at its top right.
    Vec2 ViewportToWorld(Vec2 share) const { return View().min + View().Size() * share; }
};

}  // namespace quillaby
