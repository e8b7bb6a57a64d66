"""Things that point or twinkle.

- `cursor/default`, `cursor/select` and `cursor/dnd` have their hot spots as pivots.
- `ui/hand` is the hint pointer. It points straight up, and its pivot and `tip` anchor are the fingertip.
- `ui/star` is a twinkle.
"""

from interface.materials import halo, metal
from kit.draw import fill, line, place, shaded, shape
from kit.motifs import glow, sparkle
from kit.palette import GOLD, INK, IVORY, LAPIS, TERRACOTTA, TURQUOISE, WHITE
from kit.paths import circle, rect
from kit.sprite import Sprite, centred

_KNUCKLES = "C13 40 31 40 32 53C35 45 50 47 50 60C54 54 66 57 66 69V88C66 102 60 110 56 120H2C-6 108 -22 96 -36 76"
_POINTING = f"M-12 78V12a12 12 0 0 1 24 0V50{_KNUCKLES}C-42 64 -28 56 -20 66Z"
_GRABBING = f"M-12 78V52C-12 37 11 37 12 50{_KNUCKLES}C-38 62 -24 60 -12 72Z"


def _glove(path, outline):
    creases = line("M12 50V66M32 53V68M50 60V71", outline * 0.75)
    inlays = "".join(fill(circle(x, 128, 5), colour) for x, colour in ((9, LAPIS), (29, TERRACOTTA), (49, LAPIS)))
    cuff = metal(rect(-5, 116, 68, 24, 8), GOLD, outline, 3, inlays)
    return shaded(path, IVORY, 8, outline) + creases + cuff


def _arrow():
    dart = "M0 0L2 36L11 28L18 42L26 38L19 25L30 23Z"
    return line(dart, 6, WHITE) + shaded(dart, GOLD, 3, 2.8) + shape("M5.5 10L6.3 24L17 19Z", TURQUOISE, 1.6, INK)


def sprites():
    yield Sprite("cursor/default", _arrow(), (-4, -4, 50, 50))
    yield Sprite("cursor/select", place(_glove(_POINTING, 8), 0, 0, 0.32, -22), (-5, -3, 50, 50))
    yield Sprite("cursor/dnd", place(_glove(_GRABBING, 7), -7, -23, 0.36), (-24, -16, 50, 50))
    hand = halo(_POINTING + rect(-5, 116, 68, 24, 8), 11) + _glove(_POINTING, 4)
    yield Sprite("ui/hand", hand, (-52, -14, 134, 168), {"tip": (0, 0)})
    yield Sprite("ui/star", glow(0, 0, 28) + place(sparkle(0, 0, 13, GOLD), angle=45) + sparkle(0, 0, 25), centred(56))
