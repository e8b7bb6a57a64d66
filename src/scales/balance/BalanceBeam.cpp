/*
 * Derives the tilt of the beam and the slant of the chains from where the pans are, after they
 * have moved.
 */
#include "scales/balance/BalanceBeam.h"

#include <cmath>

namespace quillaby {

void BalanceBeam::OnLateUpdate() {
    const float rise = right.pan->Position().y - left.pan->Position().y;
    // The height difference over the distance between the hooks is the sine of the tilt: a rise of
    // 2 over 4 gives 30 degrees.
    Object().Rotated(std::asin(rise / (right.hook.x - left.hook.x)) / Radians(1));
    Hang(left);
    Hang(right);
}

void BalanceBeam::Hang(const Side& side) const {
    const Vec2 hook = Object().Transform()(side.hook);
    const Vec2 way = side.pan->Position() - hook;
    // Zero when the pan is straight below its hook.
    side.chains->Rotated(std::atan2(way.x, -way.y) / Radians(1)).SetPosition(hook);
}

}  // namespace quillaby
