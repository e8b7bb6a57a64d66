"""The knight's head and neck, built from balls so that it can turn. It stands on the origin and is 96 tall."""

from kit.draw import fill, line, place
from kit.palette import WHITE, mix
from kit.paths import capsule, circle, ellipse, polyline, symmetric
from pieces.facing import Facing, far_to_near

# A horse is known by its long head, so it never looks straight at the player or straight away.
_ANGLES = {"s": -24, "se": 54, "e": 90, "ne": 120, "n": -138, "nw": -114, "w": -90, "sw": -54}
# Forward, y and radius of each lock, from the withers up.
_MANE = ((-25, -14, 9), (-26, -28, 10), (-24, -42, 10.5), (-20, -56, 10.5), (-13, -68, 10), (-3, -76, 9))


def horse_facing(name):
    return Facing(_ANGLES[name])


def ball(facing, forward, y, radius, side=0):
    return (*facing.point(forward, y, side), radius)


def _mane(livery, facing):
    locks = (circle(*ball(facing, *lock)) for lock in _MANE)
    return "".join(
        livery.solid(lock, livery.jewel if index % 2 else livery.trim, 3, outline=2.4)
        for index, lock in enumerate(locks)
    )


def _ear(livery, facing, side):
    ear = livery.flat(symmetric("M0 -20C8 -12 8 -4 5 3"), livery.cloth, 2.6)
    if facing.near(side * 30) > 0:
        ear += fill(symmetric("M0 -13C3.5 -9 3.5 -4 2 -1"), mix(livery.cloth, "#EE6F55", 0.5))
    return place(ear, *facing.point(1, -73, side * 11), angle=14 * facing.across(side * 90) - 6 * facing.across())


def _eye(livery, facing, side):
    if facing.near(side * 58) < 0.05:
        return ""
    eye = livery.flat(ellipse(0, 0, 5.4, 6.4), WHITE, 1.4) + fill(ellipse(facing.across(), 0.3, 3.8, 4.8), "#2A160E")
    eye += fill(circle(facing.across() - 1.2, -1.6, 1.5), WHITE)
    return place(eye, *facing.point(13, -64, side * 12), (max(0.7, facing.near(side * 58) ** 0.5), 1))


def _muzzle(livery, facing):
    x, y = facing.point(32, -44)
    drawing = livery.cord(circle(x, y, 16), livery.jewel, 3.4, 1.2) + fill(
        circle(x, y, 13.4), mix(livery.cloth, "#E8A088", 0.42)
    )
    for side in (-1, 1):
        if facing.near(side * 35) > 0.1:
            drawing += fill(ellipse(*facing.point(37, -49, side * 6), 1.9, 2.5), livery.ink)
    lips = [Facing(turn) for turn in range(-90, 91, 15) if facing.near(turn) > 0.1]
    smile = [facing.point(31 + 11 * lip.near(), -42 + 3 * lip.near(), 11 * lip.across()) for lip in lips]
    return drawing + line(polyline(smile), 1.8, livery.ink)


def _head(livery, facing):
    skull = capsule(ball(facing, 5, -60, 19.5), ball(facing, 29, -45, 13.5))
    face = _muzzle(livery, facing) + _eye(livery, facing, -1) + _eye(livery, facing, 1)
    ears = [(facing.depth(0, side) - 0.5, _ear(livery, facing, side)) for side in (-1, 1)]
    forelock = place(
        livery.flat("M-8 -2C-8 -12 8 -12 8 -2Q6 5 0 9Q0 4 -2 3Q-7 3 -8 -2Z", livery.trim),
        *facing.point(10, -77),
        mirror=facing.across() < 0,
    )
    return far_to_near([*ears, (0, livery.solid(skull, depth=4, inside=face)), (0.1 * facing.near() + 0.01, forelock)])


def horse_head(livery, facing, girth=1):
    """`girth` narrows the root of the neck, to suit a body."""
    breast = livery.cord("M-40 -12Q0 6 40 -12", livery.trim, 11, 1.6) + line("M-40 -12Q0 6 40 -12", 4, livery.jewel)
    column = symmetric(f"M0 -74Q16 -74 16 -58C15 -40 {26 * girth} -28 {24 * girth} -3Q12 2 0 2")
    neck = place(livery.solid(column, depth=7, inside=breast), -3 * facing.across())
    if facing.near() < -0.2:
        return _head(livery, facing) + neck + _mane(livery, facing)
    return _mane(livery, facing) + neck + _head(livery, facing)
