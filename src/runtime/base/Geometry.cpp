/*
 * Builds a map from position, scale and turn, carries rectangles through it, and takes points back
 * with the inverse.
 */
#include "runtime/base/Geometry.h"

namespace quillaby {

Affine Affine::Of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
    // Absolute shares of both turned edges add up, so a 2 by 1 rectangle turned by 90 degrees
    // becomes 1 wide and 2 high.
    const Vec2 across = xAxis * rect.Width();
    const Vec2 up = yAxis * rect.Height();
    return Rect::Around((*this)(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Vec2 Affine::Preimage(Vec2 image) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    const Vec2 offset = image - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

}  // namespace quillaby
