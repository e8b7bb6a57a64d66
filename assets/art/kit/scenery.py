"""Plants, pots and clouds. Each stands on the origin and has coloured lines, since none of them can be tapped."""

import random

from kit.draw import line, place, shaded, shape, tube
from kit.motifs import ground_shadow
from kit.palette import PALM, PALM_DARK, PAPYRUS, TERRACOTTA, WHITE, WOOD_DARK, darker, lighter, mix
from kit.paths import circle, symmetric

LEAF_LINE = "#2F6B3A"
HAZE = "#F3DDB0"

_FROND = "M0 0C14 -27 56 -27 78 10L64 2L62 9L51 -2L47 6L38 -5L33 4L25 -4Q12 -2 0 4Z"
# Back to front: angle, mirrored, colour, scale.
_CROWN = (
    (38, False, PALM_DARK, 0.8),
    (-40, True, PALM_DARK, 0.8),
    (-58, False, PALM_DARK, 0.74),
    (50, True, PALM, 0.76),
    (-24, False, PALM, 0.92),
    (18, True, PALM, 0.95),
    (8, False, PALM, 1),
    (-12, True, PALM, 1),
)


def palm(height=150, lean=20, outline=2.4, haze=0):
    """A date palm whose crown, 156 wide, sits at (lean, -height). `haze` (0 to 1) fades it into the distance."""

    def far(colour):
        return mix(colour, HAZE, haze)

    bark = far(WOOD_DARK)
    trunk = f"M-10 0Q-8 {-height * 0.55:.1f} {lean - 5} {-height}h10Q6 {-height * 0.55:.1f} 11 0Q0 5 -10 0Z"
    rings = line("".join(f"M-80 {-y}l160 8" for y in range(14, int(height), 14)), 1.6, bark, 0.6)
    drawing = ground_shadow(26, 2, 52, 11) + shaded(trunk, far("#BE7F42"), 5, outline, rings, ink=bark)
    for angle, mirror, colour, scale in _CROWN:
        frond = shape(_FROND, far(colour), outline / scale * 0.9, far(LEAF_LINE))
        rib = line("M8 -5C24 -19 48 -18 64 -5", 2.5, far(lighter(colour, 0.35)))
        drawing += place(frond + rib, lean, -height, scale, angle, mirror)
    dates = (circle(lean + x, y - height, 6) for x, y in ((-6, 7), (6, 8), (0, 2)))
    return drawing + "".join(shape(date, far("#E08A34"), outline * 0.8, bark) for date in dates)


def reeds(seed=0, outline=2):
    """A clump of papyrus, about 80 wide and 90 tall."""
    chance = random.Random(seed)
    tuft = shape("M0 2L-13 -14Q0 -23 13 -14Z", "#9CCB55", outline, LEAF_LINE)
    tuft += line("M0 0L-5 -15M0 0L5 -15", 1.2, PALM_DARK)
    drawing = ""
    for x, height in ((-24, 46), (20, 52), (-8, 66), (7, 40)):
        y = -height + chance.randint(-6, 6)
        drawing += tube(f"M{x * 0.2:.1f} 0Q{x * 0.3:.1f} {y * 0.6:.1f} {x} {y}", PALM_DARK, 2, outline * 0.5, LEAF_LINE)
        drawing += place(tuft, x, y, angle=x * 0.8)
    blades = "M-12 2Q-16 -12 -27 -20Q-12 -18 -6 -6Q-5 -20 0 -28Q5 -18 5 -6Q12 -19 27 -21Q16 -11 12 2Z"
    return drawing + shape(blades, PALM, outline, LEAF_LINE)


def pot(colour=TERRACOTTA, outline=2):
    """A water jar, 30 wide and 36 tall."""
    jar = symmetric("M0 -36L9 -36Q5 -30 7 -28C20 -22 16 -6 7 0")
    band = line("M-20 -18Q0 -13 20 -18", 4, PAPYRUS)
    return ground_shadow(6, 0, 20, 6) + shaded(jar, colour, 5, outline, band, ink=darker(colour, 0.8))


def cloud(colour=WHITE):
    """200 wide and 62 tall."""
    puffs = "M-86 0a14 14 0 0 1 4 -28a26 26 0 0 1 44 -12a36 36 0 0 1 66 -2a26 26 0 0 1 46 14h12a14 14 0 0 1 0 28Z"
    return shaded(puffs, colour, (0, 9), 0, tint="#8FB0E0", strength=0.3)
