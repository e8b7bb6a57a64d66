"""Turns one drawing to eight facings. Features move round the figure; the light stays where it is."""

import math
from typing import NamedTuple

from kit.draw import place
from pieces.square import KINDS, SIDES, on_square

# Degrees from looking at the player, towards the right. Short of the compass, so that more of each face shows.
_ANGLES = {"s": 0, "se": 36, "e": 74, "ne": 126, "n": 180, "nw": -126, "w": -74, "sw": -36}
_TILT = 0.2
# Keeps a tall piece's top, by which it is known, clear of the piece behind.
_SNUG = (0.94, 0.87)


class Facing(NamedTuple):
    angle: float

    @classmethod
    def named(cls, name):
        return cls(_ANGLES[name])

    def across(self, azimuth=0):
        """How far right (-1 to 1) a feature is that lies `azimuth` degrees round from the figure's front."""
        return math.sin(math.radians(self.angle + azimuth))

    def near(self, azimuth=0):
        """How far towards the player (-1 to 1) that feature is."""
        return math.cos(math.radians(self.angle + azimuth))

    def outer_side(self):
        """The side (-1 or 1) on which something held forward stands clear of the face."""
        return 1 if self.across() * self.near() > -0.01 else -1

    def depth(self, forward, side=0):
        return forward * self.near() + side * self.near(90)

    def point(self, forward, y, side=0):
        """Where a point of the figure appears, seen from a little above."""
        return forward * self.across() + side * self.across(90), y + self.depth(forward, side) * _TILT


def far_to_near(layers):
    """Joins (depth, drawing) pairs, the nearest on top."""
    return "".join(drawing for _, drawing in sorted(layers, key=lambda layer: layer[0]))


def turning_set(name, piece, mated_king):
    """Every sprite of a set that is drawn by `piece(kind, white, facing)` and `mated_king(white)`."""
    for side, white in SIDES.items():
        for kind in KINDS:
            for facing in _ANGLES:
                yield on_square(
                    f"{name}/{side}{kind}_{facing}",
                    place(piece(kind, white, facing), scale=_SNUG),
                )
        yield on_square(f"{name}/{side}k_mated", place(mated_king(white), scale=_SNUG))
