"""What the sets share: how a piece sits in its square, and the flag of a king who has lost."""

from kit.draw import place, shaded, shape, tube
from kit.palette import GOLD, WHITE, WOOD
from kit.paths import circle
from kit.sprite import Sprite

KINDS = "kqrbnp"
SIDES = {"w": True, "b": False}

_FOOT = 47
_BOX = (-64, -88, 128, 148)


def on_square(name, drawing):
    """The sprite of a piece that was drawn standing on the origin."""
    return Sprite(f"pieces/{name}", place(drawing, 0, _FOOT), _BOX, {"foot": (0, _FOOT)})


def white_flag(height):
    """A flag of surrender whose pole stands on the origin. It flies 30 to the right."""
    cloth = shaded("M0 3Q8 -2 15 3T30 2L26 12L30 22Q22 27 15 22T0 23Z", WHITE, (2, 4), 2.4, tint="#7E92C4")
    pole = tube(f"M0 0V{-height}", WOOD, 2.6, 2) + shape(circle(0, -height - 2, 3.6), GOLD, 2)
    return place(cloth, 0, -height) + pole
