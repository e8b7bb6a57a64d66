"""The two halls, `board/background/columns` (morning) and `board/background/archs` (dusk), centred on the board.

Whatever has detail stands beyond the 4:3 area or low down, so that the buttons in the corners lie on quiet ground.
"""

import random

from kit.draw import both_sides, clip, fill, line, linear, place, shaded, shape, tube
from kit.motifs import HIEROGLYPHS, flame, glow, ground_shadow, lotus, sparkle
from kit.palette import GOLD, LAPIS, PALM, PAPYRUS, TERRACOTTA, TURQUOISE, WARM_SHADE, WHITE, darker, lighter, mix
from kit.paths import ellipse, polygon, rect, symmetric, zigzag
from kit.scenery import cloud, palm, reeds
from kit.sprite import BACKDROP, Sprite

_LEFT, _TOP, _WIDTH, _HEIGHT = BACKDROP
_FLOOR = 250
_STONE_LINE = "#96602F"


def _band(top, height, paint, opacity=1):
    return fill(rect(_LEFT, top, _WIDTH, height), paint, opacity)


def _floor(far, near):
    """Chequered paving that runs towards the middle of the board."""

    def corner(column, y):
        return column * (y + 130) * 0.3, y

    rows = (_FLOOR, 286, 332, 392, 468, 560)
    tiles = "".join(
        polygon([corner(column, back), corner(column + 1, back), corner(column + 1, front), corner(column, front)])
        for row, (back, front) in enumerate(zip(rows, rows[1:]))
        for column in range(-14 + row % 2, 14, 2)
    )
    ground = _band(_FLOOR, 290, linear((0, far), (1, near)))
    return ground + fill(tiles, WARM_SHADE, 0.1) + _band(_FLOOR, 14, WARM_SHADE, 0.14)


def _pyramid(x, y, height, lit, shade):
    return place(fill("M-96 0L0 -100L96 0Z", lit) + fill("M30 0L0 -100L96 0Z", shade), x, y, height / 100)


def _dunes(y, colour, phase=0):
    swells = "q130 -46 270 -12t290 12" * 7
    return fill(f"M{_LEFT - phase} {y}{swells}V{_FLOOR}H{_LEFT - phase}Z", colour)


def _river(top, water, ripple):
    chance = random.Random(top)
    ripples = "".join(f"M{x + chance.randint(0, 40)} {top + chance.randint(12, 62)}h34" for x in range(-1500, 1500, 70))
    return _band(top, _FLOOR - top, water) + line(ripples, 3, ripple, 0.6)


def _felucca(sail, hull):
    rig = fill("M-30 -14Q-6 -56 30 -84Q20 -44 30 -14Z", sail) + line("M-34 -11L32 -87M4 -52V-4", 2.4, hull)
    return rig + fill("M-44 -12Q0 -2 44 -14Q36 6 20 6H-22Q-38 4 -44 -12Z", hull)


def _parapet(stone, frieze, teeth, ink):
    wall = shape(rect(_LEFT - 9, 168, _WIDTH + 18, 82), stone, 3, ink)
    pattern = _band(190, 26, frieze) + fill(zigzag(_LEFT, 194, _WIDTH, 22, 28), teeth)
    return wall + pattern + shape(rect(_LEFT - 9, 154, _WIDTH + 18, 18), lighter(stone, 0.3), 3, ink)


def _capital(paint, ink):
    """An open lotus that hangs from the origin, 150 deep."""
    rows = (
        ((-84, -28, 28, 84), 12, TERRACOTTA),
        ((-112, 112, -56, 56, 0), 16, TURQUOISE),
        ((-84, 84, -28, 28), 74, GOLD),
    )
    petals = "".join(
        shape(
            f"M{x / 2 - 22} 150Q{x * 0.8 - 34:.0f} 60 {x} {tip}Q{x * 0.8 + 34:.0f} 60 {x / 2 + 22} 150Z",
            paint(colour),
            2.6,
            ink,
        )
        for positions, tip, colour in rows
        for x in positions
    )
    bell = symmetric("M0 -4L106 -4Q118 0 110 16C84 50 76 100 62 138Q30 150 0 150")
    return shaded(bell, paint("#FBE3A6"), (28, 0), 3.5, petals, ink=ink)


def _column(signs, haze=0):
    """A painted column that stands on the origin and is 900 tall."""

    def paint(colour):
        return mix(colour, "#E2B67C", haze)

    def rings(top, colours):
        return "".join(line(f"M-90 {top + 15 * i}q90 18 180 0", 15, paint(colour)) for i, colour in enumerate(colours))

    ink = paint(_STONE_LINE)
    leaves = "".join(
        shape(f"M{x - 20} 10q-2 -80 20 -118q22 38 20 118Z", paint(TURQUOISE if x % 60 else "#7FB667"), 2.5, ink)
        for x in (-30, 30, -60, 0, 60)
    )
    carving = line(rect(-33, -606, 66, 366, 33) + "M-32 -232H32", 4, paint("#C48C4E"))
    for index, (sign, colour) in enumerate(zip(signs, (TERRACOTTA, LAPIS, "#2E9C98") * 2)):
        carving += place(line(HIEROGLYPHS[sign], 3, paint(mix(colour, "#C48C4E", 0.35))), 0, -556 + 67 * index, 1.3)
    decoration = rings(-750, (TURQUOISE, GOLD, TERRACOTTA, GOLD, LAPIS)) + rings(-172, (LAPIS, GOLD, TERRACOTTA))
    trunk = "M-60 -770L-72 -70Q-74 -26 -64 -8Q0 14 64 -8Q74 -26 72 -70L60 -770Z"
    shaft = shaded(trunk, paint("#F8D899"), (32, 0), 3.5, decoration + leaves + carving, ink=ink)
    plinth = shape("M-96 -12V12Q0 46 96 12V-12Z", paint("#D6A05E"), 3.5, ink)
    plinth += shape(ellipse(0, -12, 96, 24), paint("#EDC386"), 3.5, ink)
    return ground_shadow(40, 16, 170, 34) + plinth + shaft + place(_capital(paint, ink), 0, -900)


def _near_column(signs):
    """A column nearer than the floor's edge, whose lotus comes below the corner buttons, under a plain block."""
    block = shaded(rect(-104, -450, 208, 156), "#EBC184", (18, 0), 3.5, ink=_STONE_LINE)
    block += line("M-104 -316H104", 3, _STONE_LINE)
    return block + place(_column(signs), 0, 604)


def _planter(colour, seed):
    jar = symmetric("M0 -66L30 -66Q30 -58 24 -54C48 -34 34 -8 20 0")
    band = fill(rect(-50, -42, 100, 16), PAPYRUS) + fill(zigzag(-42, -40, 84, 13, 14), LAPIS)
    pot = shaded(jar, colour, 10, 3, band, ink=darker(colour, 0.8))
    return ground_shadow(14, 0, 52, 12) + place(reeds(seed), 0, -54, 1.3) + pot


def _sleeping_cat(fur, ink):
    stripes = line("M4 -56q7 10 3 20M24 -54q7 10 2 20M43 -44q4 9 -2 17", 5, darker(fur, 0.4))
    body = shaded("M-44 0C-54 -34 -20 -54 12 -54C48 -54 66 -30 58 -10Q54 0 40 0Z", fur, 7, 3, stripes, ink=ink)
    skull = symmetric("M0 -20Q6 -20 10 -18L25 -32Q29 -20 26 -8C34 12 16 21 0 21")
    face = both_sides(
        line("M7 1q6 6 12 0M22 9l13 -1M21 13l12 4M0 10q2 6 7 3", 2.2, ink) + fill("M15 -17L23 -24L23 -12Z", "#F29A8E")
    )
    head = shaded(skull, fur, 4, 3, ink=ink) + face + fill("M-3.5 6h7L0 10Z", "#D9605A")
    tail = tube("M54 -12C56 6 20 6 2 0", fur, 11, 3, ink)
    return ground_shadow(8, 2, 76, 13) + body + tail + place(head, -36, -20, angle=-10)


def _morning_view():
    sky = _band(_TOP, 660, linear((0, "#62BAE2"), (0.55, "#B5E4EA"), (0.9, "#FFF0C4")))
    clouds = ((-690, -150, 0.6), (720, -170, 0.65), (-1110, -130, 0.9), (1130, -280, 1))
    sky += "".join(place(cloud(), x, y, scale) for x, y, scale in clouds)
    peaks = ((690, 150), (590, 70), (1120, 96), (-1130, 110))
    land = "".join(_pyramid(x, 72, height + 36, "#F7D9A4", "#DDB092") for x, height in peaks) + _dunes(44, "#F3D29A")
    land += _band(68, 14, lighter(PALM, 0.35)) + _river(80, "#7CD3D4", WHITE)
    boats = place(_felucca(PAPYRUS, "#A9703F"), -684, 140, 0.8) + place(_felucca(PAPYRUS, "#A9703F"), 1180, 112, 0.7)
    trees = ((-1030, 150, 16), (-770, 190, 10), (1040, 180, -12), (-1490, 160, 10))
    return sky + land + boats + "".join(place(palm(tall, lean, haze=0.25), x, 176, 0.9) for x, tall, lean in trees)


def _architrave():
    beam = shape(rect(_LEFT - 9, _TOP - 9, _WIDTH + 18, 103), "#EBC184", 3.5, _STONE_LINE)
    blossom = lotus("#8CC4B4", "#FBE9BE", 1.6, "#B98A52")
    frieze = "".join(place(blossom, x, -480, 1.05) for x in range(-1476, 1500, 72))
    return beam + frieze + _band(-470, 9, "#6FB0A6") + _band(-461, 13, WARM_SHADE, 0.16)


def columns():
    hall = _morning_view() + _parapet("#DDA968", "#58A3A2", "#F2D194", _STONE_LINE) + _floor("#D39A5E", "#EBBE7E")
    hall += both_sides(fill(rect(424, -450, 132, 36), "#D9AC72"))
    far_column = _column(("sun", "water", "eye", "ankh", "loaf"), haze=0.55)
    hall += "".join(place(far_column, x, 306, 0.81) for x in (-490, 490))
    inscriptions = {
        -1340: ("feather", "loaf", "snake", "sun", "water"),
        -872: ("sun", "water", "eye", "ankh", "bird"),
        872: ("bird", "feather", "ankh", "snake", "sun"),
        1340: ("eye", "sun", "loaf", "water", "ankh"),
    }
    hall += "".join(place(_near_column(signs), x) for x, signs in inscriptions.items())
    planters = place(_planter(TERRACOTTA, 1), -762, 520) + place(_planter(TURQUOISE, 2), 1110, 420)
    return hall + _architrave() + planters + place(_sleeping_cat("#F2A95A", "#8A4E26"), 796, 520)


_ARCH_RADIUS, _ARCH_SPRING = 156, -270


def _arch(x, radius):
    """Drawn anticlockwise, so that it cuts a hole in the wall."""
    return f"M{x + radius} {_FLOOR}V{_ARCH_SPRING}a{radius} {radius} 0 0 0 {-2 * radius} 0V{_FLOOR}Z"


def _dusk_view():
    chance = random.Random(5)
    sky = _band(_TOP, 660, linear((0.1, "#2E3A7C"), (0.45, "#6C5CA8"), (0.72, "#E88C90"), (0.9, "#FFCE8A")))
    for x in range(-1490, 1500, 46):
        sky += sparkle(x, chance.randint(-420, -130), chance.choice((3, 4, 5, 9)), "#FFF2C0")
    moon = glow(0, 0, 90, opacity=0.4) + fill("M10 -38A39 39 0 1 0 36 16A32 32 0 0 1 10 -38Z", "#FFF4CC")
    peaks = ((-700, 140), (-590, 80), (1090, 120), (-1150, 84))
    land = "".join(_pyramid(x, 80, height + 40, "#C97E86", "#96608A") for x, height in peaks) + _dunes(
        48, "#9A6488", 140
    )
    land += _river(80, "#6468AC", "#FFC9A0") + place(_felucca("#FFDDB8", "#4C3A66"), 700, 124, mirror=True)
    return sky + place(moon, 730, -236) + land


def _arch_trim():
    """The stones round one opening."""
    ink = "#74443C"
    inner, outer = 2 - _ARCH_RADIUS, -34 - _ARCH_RADIUS
    stone = symmetric(f"M0 {outer - 3}Q17 {outer - 3} 33 {outer}L27 {inner}Q14 {inner - 2} 0 {inner - 2}")
    stones = (
        place(shape(stone, "#D99E78" if step % 2 else "#B9705A", 2.5, ink), angle=20 * step) for step in range(-4, 5)
    )
    return place("".join(stones), 0, _ARCH_SPRING)


def _pier():
    ink = "#74443C"
    shaft = shape(rect(-54, _ARCH_SPRING, 108, _FLOOR - _ARCH_SPRING), "#CF9470", 3, ink)
    shaft += fill(rect(30, _ARCH_SPRING, 23, _FLOOR - _ARCH_SPRING), "#5A3058", 0.2)
    signs = "".join(
        place(line(HIEROGLYPHS[sign], 3, "#A2634E"), -4, y, 1.2)
        for sign, y in (("eye", 20), ("ankh", 84), ("water", 146))
    )
    cap = shape(rect(-64, _ARCH_SPRING - 4, 128, 34, 6), "#3F7E94", 3, ink) + fill(
        zigzag(-58, _ARCH_SPRING + 6, 116, 18, 19), "#EDBE62"
    )
    foot = shape(rect(-66, _FLOOR - 40, 132, 54, 6), "#BC7E60", 3, ink)
    bowl = shape("M-30 0H30Q26 26 6 28V52L0 62L-6 52V28Q-26 26 -30 0Z", "#E0A83E", 3, ink)
    torch = glow(0, -30, 130, "#FFD98A", 0.55) + place(flame(), 0, 2, 2) + bowl
    return shaft + signs + cap + foot + place(torch, 0, -100)


def _rug():
    cloth = "M-150 -34H130L170 34H-170Z"
    weave = line("M-134 -22H122L146 22H-146Z", 4, "#EDBE62") + fill(zigzag(-110, -11, 220, 22, 36), PAPYRUS, 0.8)
    return shape(cloth, "#3F7E94", 3, "#2C5470") + clip(cloth, weave)


def archs():
    centres = [side * x for side in (-1, 1) for x in (240, 660, 1080, 1500)]
    openings = "".join(_arch(x, _ARCH_RADIUS) for x in centres)
    wall = fill(rect(_LEFT, _TOP, _WIDTH, _FLOOR - _TOP) + openings, linear((0, "#8E5A62"), (0.4, "#BE8268")))
    hall = _dusk_view() + _parapet("#B07460", "#3F6E8C", "#DDA878", "#74443C") + wall + _floor("#96605A", "#CB9268")
    hall += _band(_TOP, 34, "#39477F") + "".join(sparkle(x, -523, 8, "#D9B26A") for x in range(-1480, 1500, 60))
    hall += _band(-506, 7, "#DDA878") + "".join(place(_arch_trim(), x) for x in centres)
    hall += "".join(place(_pier(), side * x) for side in (-1, 1) for x in (450, 870, 1290))
    pools = "".join(place(glow(0, 0, 240, "#FFD98A", 0.4), x, 330, (1, 0.28)) for x in (-1290, -870, 870, 1290))
    # The cat naps where no button of the board scene lies over it at any width, and the plants stand beyond them.
    cat = place(_rug(), 790, 500) + place(_sleeping_cat("#A9A4C4", "#4A4066"), 830, 508, mirror=True)
    plants = place(_planter(TURQUOISE, 3), -1240, 420, 1.2) + place(_planter(TERRACOTTA, 4), 1240, 400)
    return hall + pools + cat + plants


BACKGROUNDS = {"columns": columns, "archs": archs}


def sprites():
    for name, hall in BACKGROUNDS.items():
        yield Sprite(f"board/background/{name}", hall(), BACKDROP)
