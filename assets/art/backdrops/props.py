"""Furnishings that the backdrops share. Each stands on the origin unless it says otherwise."""

from kit.draw import both_sides, clip, fill, line, linear, place, shaded, shape
from kit.motifs import HIEROGLYPHS, flame, glow, ground_shadow
from kit.palette import DUNE, GOLD, LAPIS, PALM, PAPYRUS, SAND, SKY, TERRACOTTA, TURQUOISE, WOOD, darker, lighter
from kit.paths import circle, ellipse, polygon, rect, symmetric, zigzag
from kit.scenery import cloud, palm, reeds

REACH = 1502
STONE = "#F5D99E"


def prop(path, colour, depth=6, inside=""):
    """A solid piece of scenery, outlined in its own darker colour."""
    return shaded(path, colour, depth, 2.6, inside, ink=darker(colour, 0.75))


def band(top, height, paint, opacity=1):
    """A strip across the whole backdrop."""
    return fill(rect(-REACH, top, 2 * REACH, height), paint, opacity)


def frieze(top):
    """A painted border, 54 high, across the whole backdrop."""
    teeth = fill(zigzag(-REACH, top + 12, 2 * REACH, 30, 40), PAPYRUS)
    return (
        band(top, 54, GOLD)
        + band(top + 12, 30, LAPIS)
        + teeth
        + band(top, 6, TERRACOTTA)
        + band(top + 48, 6, TERRACOTTA)
    )


def paving(top, colour):
    """A flagstone floor from `top` down, in perspective."""
    joints = "".join(f"M{x} {top}L{x * 1.4:.0f} 540" for x in range(-1440, 1441, 160))
    courses = "".join(f"M{-REACH} {top + (540 - top) * share:.0f}H{REACH}" for share in (0.18, 0.42, 0.74))
    floor = band(top, 540 - top, linear((0, darker(colour, 0.2)), (0.4, colour), (1, lighter(colour, 0.15))))
    return floor + line(joints + courses, 2.4, darker(colour, 0.45), 0.4)


def pyramid(width, colour=SAND):
    half, height = width / 2, width * 0.6
    outline = polygon([(-half, 0), (0, -height), (half, 0)])
    courses = line("".join(f"M{-half} {-y}h{width}" for y in range(22, int(height), 22)), 1.6, darker(colour), 0.45)
    shade = fill(polygon([(0, -height), (half * 0.3, 0), (half, 0)]), "#B0603C", 0.28)
    return fill(outline, colour) + clip(
        outline, fill(rect(-half, -height, width, height * 0.16), GOLD) + courses + shade
    )


def desert_view(opening):
    """The view through an opening up to 500 wide and 700 tall, whose horizon is at the origin."""
    sky = fill(rect(-260, -520, 520, 540), linear((0, SKY), (0.7, "#CDEFF2"), (1, "#FFF0C8")))
    dunes = fill("M-260 0Q-120 -40 20 0T260 -10V300H-260Z", SAND) + fill("M-260 90Q0 20 260 80V300H-260Z", "#F0C377")
    sights = place(cloud(), -10, -170, 0.6) + place(pyramid(220, "#F3D6A4"), 40, 4)
    return clip(opening, sky + sights + dunes + place(palm(140, 14), -50, 70, 0.85))


def column(height, colour=STONE, carving=None):
    """A papyrus column with a shaft 130 wide. `carving` replaces the signs on the shaft."""
    top, edge = 130 - height, darker(colour, 0.7)
    if carving is None:
        signs = zip(range(top + 150, -190, 72), HIEROGLYPHS.values())
        carving = "".join(place(line(sign, 2.4, darker(colour, 0.55)), -4, y, 1.4) for y, sign in signs)
    rings = "".join(
        line(f"M-80 {y + i * 17}q80 16 160 0", 13, paint)
        for y in (top + 14, -176)
        for i, paint in enumerate((TURQUOISE, GOLD, TERRACOTTA, LAPIS)[: 4 if y < -176 else 3])
    )
    leaves = "".join(
        shape(f"M{x - 19} -20Q{x - 20} -80 {x} -116Q{x + 20} -80 {x + 19} -20Z", paint, 2, edge)
        for x, paint in ((-34, PALM), (34, PALM), (-62, TURQUOISE), (0, TURQUOISE), (62, TURQUOISE))
    )
    shaft = prop(symmetric(f"M0 {top}L56 {top}L68 -90Q70 -40 60 -22"), colour, (24, 0), carving + rings + leaves)
    petals = "".join(
        place(shape("M-17 0Q-24 -62 0 -104Q24 -62 17 0Z", paint, 2, edge), turn * 1.4, top + 4, angle=turn)
        for turn, paint in ((-34, TURQUOISE), (34, TURQUOISE), (-17, TERRACOTTA), (17, TERRACOTTA), (0, TURQUOISE))
    )
    bell = symmetric(f"M0 {top - 104}L112 {top - 104}Q112 {top - 90} 98 {top - 80}Q62 {top - 52} 60 {top + 4}")
    capital = prop(rect(-70, -height, 140, 30), colour, (20, 0)) + prop(bell, GOLD, (18, 0), petals)
    return ground_shadow(20, 0, 130, 18) + shaft + capital + prop(rect(-90, -28, 180, 28, 12), colour, (20, 4))


def vase(colour=TERRACOTTA):
    """100 wide and 140 tall."""
    pattern = fill(rect(-60, -90, 120, 30), PAPYRUS) + fill(zigzag(-60, -85, 120, 20, 20), LAPIS)
    belly = symmetric("M0 -134L24 -134Q16 -116 26 -108C70 -86 52 -26 24 0")
    return ground_shadow(12, 0, 62, 12) + prop(belly, colour, 12, pattern) + prop(rect(-32, -142, 64, 13, 6), colour, 3)


def potted_reeds(colour=TERRACOTTA, seed=0):
    return place(reeds(seed, 1.1), 0, -128, 2.3) + vase(colour)


def basket(fruit):
    """150 wide, heaped with round fruit of the given colour."""
    spots = ((0, -112), (-24, -92), (22, -94), (-48, -72), (0, -74), (46, -72))
    heap = "".join(prop(circle(x, y, 21), fruit, 5) + fill(circle(x - 7, y - 8, 4), PAPYRUS, 0.6) for x, y in spots)
    weave = line("".join(f"M{x} -70l34 70M{x + 34} -70l-34 70" for x in range(-102, 80, 22)), 2, WOOD, 0.5)
    body = prop(symmetric("M0 -64L72 -64Q70 -14 46 0"), DUNE, 10, weave) + prop(rect(-78, -70, 156, 14, 7), DUNE, 3)
    return ground_shadow(12, 0, 84, 12) + heap + body


def lantern(drop, glass=TURQUOISE):
    """Hangs `drop` below the origin."""
    pane = prop(symmetric("M0 26L30 26L38 62L24 100"), glass, 6, fill(symmetric("M0 26L13 26L17 62L11 100"), "#FFF3B8"))
    caps = prop(symmetric("M0 -4Q8 10 20 12Q32 16 34 28"), GOLD, 4) + prop(
        symmetric("M0 98L28 98Q22 114 0 122"), GOLD, 4
    )
    lamp = glow(0, 62, 150, opacity=0.6) + pane + place(flame(), 0, 86, 1.1) + caps
    return line(f"M0 0V{drop}", 3.4, darker(WOOD, 0.5)) + place(lamp, 0, drop)


def cat(colour="#E9A24E"):
    """Sitting, 130 wide and 190 tall."""
    edge = darker(colour, 0.85)
    tail = "M30 -10C84 -4 84 -50 66 -72"
    bib = fill(ellipse(0, -78, 19, 36), PAPYRUS) + line("M0 -50V0M-22 -44V0M22 -44V0", 2.2, edge)
    collar = line("M-30 -112Q0 -92 30 -112", 11, TURQUOISE)
    body = prop(symmetric("M0 -124L22 -124C30 -80 56 -56 48 -14Q46 0 30 0"), colour, 8, bib + collar)
    skull = symmetric("M0 -170Q10 -170 16 -168L38 -192Q46 -172 41 -154C52 -124 26 -108 0 -108")
    half_face = fill("M24 -166L36 -180L37 -160Z", "#F29C8C") + line("M11 -142q8 -9 17 0M0 -129q5 9 12 2", 2.8, edge)
    face = both_sides(half_face + line("M28 -129l24 -3M28 -123l22 4", 1.6, edge)) + fill(
        "M-5 -134H5L0 -127Z", "#C8524A"
    )
    figure = line(tail, 19, edge) + line(tail, 14, colour) + body + prop(circle(0, -96, 7), GOLD, 2)
    return ground_shadow(14, 0, 74, 11) + figure + prop(skull, colour, 5) + face


PIECE_PROFILES = {
    "pawn": "M0 -84C20 -84 22 -58 10 -52L17 -46L9 -42Q10 -22 24 -14L28 0",
    "rook": "M0 -96L6 -96L6 -86L14 -86L14 -96L26 -96L26 -74L17 -66Q17 -28 27 -16L31 0",
    "bishop": "M0 -116C8 -116 8 -106 4 -104C24 -88 22 -70 11 -64L19 -58L9 -53Q10 -24 25 -15L29 0",
    "queen": "M0 -126Q8 -125 4 -117L8 -102L14 -113Q13 -122 19 -121Q25 -119 20 -112L19 -98L27 -106Q36 -110 31 -100"
    "L17 -76Q27 -68 11 -64Q12 -28 27 -16L31 0",
}


def carved_piece(kind, colour):
    """A pawn, rook, bishop or queen, about 60 wide."""
    return prop(symmetric(PIECE_PROFILES[kind]), colour, 6, line("M-32 -13H32", 4, GOLD))
