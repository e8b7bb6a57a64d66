"""`backdrop/startup`: sunrise on the river. The sky is left free for the logo, and the water for the language bar."""

import random

from backdrops.props import PIECE_PROFILES, REACH, band, prop, pyramid
from kit.draw import both_sides, fill, line, linear, place, shaded, shape
from kit.motifs import glow, lotus
from kit.palette import DUNE, GOLD, IVORY, PALM, SAND, TERRACOTTA, WHITE, WOOD
from kit.paths import circle, polar, polygon, rect, symmetric
from kit.scenery import LEAF_LINE, cloud, palm, reeds
from kit.sprite import BACKDROP, Sprite

_HORIZON = 120


def _sky():
    air = band(-540, 700, linear((0, "#3F8FD8"), (0.42, "#8ED6EE"), (0.74, "#FFF0C4"), (1, "#FFC97E")))
    rays = "".join(polygon([(0, 0), polar(1500, turn - 3.5), polar(1500, turn + 3.5)]) for turn in range(-90, 91, 15))
    sun = (
        glow(0, 0, 480)
        + fill(circle(0, 0, 142), "#FFF6C8")
        + fill(circle(0, 0, 124), linear((0, "#FFE670"), (1, "#FFB040")))
    )
    spots = (
        (-1290, -300, 1.4),
        (-640, -390, 1.15),
        (-470, -110, 0.7),
        (560, -130, 0.8),
        (660, -400, 1.3),
        (1250, -250, 1.1),
    )
    clouds = "".join(place(cloud(), x, y, scale, mirror=x > 0) for x, y, scale in spots)
    flock = ((-540, -260, 1), (-490, -290, 0.8), (-585, -300, 0.7), (540, -290, 0.9), (590, -260, 0.7))
    birds = "".join(place(line("M-18 0Q-8 -11 0 0Q8 -11 18 0", 3, "#4A6FA8"), x, y, scale) for x, y, scale in flock)
    return air + place(fill(rays, WHITE, 0.13) + sun, 0, _HORIZON - 30) + clouds + birds


def _colossus(kind):
    """A chessman built of the same stone as the pyramids."""
    courses = line("".join(f"M-40 {-y}h80" for y in range(13, 130, 13)), 0.9, DUNE)
    figure = shaded(symmetric(PIECE_PROFILES[kind]), "#F0C273", (11, 0), 0, courses, tint="#B0603C", strength=0.35)
    return figure + shaded(rect(-35, -8, 70, 12), DUNE, (16, 0), 0)


def _far_bank():
    ridge = f"M{-REACH} 70Q-1150 10 -800 80T-200 118Q0 130 200 116T800 70T{REACH} 60V220H{-REACH}Z"
    pyramids = ((-1240, 300), (-330, 190), (-560, 420), (1200, 380), (1390, 220))
    drawing = fill(ridge, "#F0C596") + "".join(place(pyramid(width), x, 150) for x, width in pyramids)
    statues = ((350, "pawn", 1.2), (455, "rook", 1.7), (585, "queen", 1.9), (705, "bishop", 1.5))
    drawing += "".join(place(_colossus(kind), x, 150, scale) for x, kind, scale in statues)
    drawing += fill(f"M{-REACH} 132Q-700 156 0 142T{REACH} 136V220H{-REACH}Z", SAND)
    drawing += fill(f"M{-REACH} 168Q-800 150 -200 176T{REACH} 164V220H{-REACH}Z", "#A5CC66")
    groves = (-1420, -1080, -1020, -790, -740, -220, 260, 790, 990, 1050, 1460)
    return drawing + "".join(place(palm(130 + x % 50, x % 40 - 20, haze=0.25), x, 178, 0.5) for x in groves)


def _river():
    chance = random.Random(4)
    water = band(190, 350, linear((0, "#9BE2DA"), (0.35, "#48C0CC"), (1, "#2A8FC0"))) + band(188, 5, WHITE, 0.7)
    glitter = "".join(
        f"M{-width + chance.randint(-16, 16)} {y}h{2 * width}"
        for y, width in zip(range(208, 330, 20), range(120, 0, -20))
    )
    ripples = "".join(
        f"M{chance.randint(-1450, 1450)} {chance.randint(230, 520)}q11 9 22 0q11 9 22 0" for _ in range(46)
    )
    return water + line(glitter, 7, "#FFF3B8", 0.75) + line(ripples, 3, WHITE, 0.45)


def _boat():
    stripes = line("M-90 -58L60 -48M-70 -92L60 -84", 13, TERRACOTTA)
    sail = prop("M-84 -40Q-30 -120 48 -190Q30 -110 52 -40Z", IVORY, 8, stripes) + line(
        "M-90 -34L54 -198M8 -146V-10", 5, WOOD
    )
    hull = prop(
        "M-112 -42Q-80 -14 0 -16T116 -46Q100 14 0 14T-112 -42Z", WOOD, 5, line("M-110 -24Q0 22 114 -28", 5, GOLD)
    )
    return line("M-110 14q110 22 220 0", 3.4, WHITE, 0.7) + sail + hull


def _water_lily():
    pad = shape("M0 0L44 10A52 16 0 1 1 52 -2Z", PALM, 2.4, LEAF_LINE)
    return pad + place(lotus("#F7A1A8", WHITE, 1.5, "#C85C70"), -4, -2, 1.3)


def _near_bank():
    shore = f"M600 540Q680 440 900 420T{REACH} 330V540Z"
    land = line(shore, 14, WHITE, 0.6) + fill(shore, SAND) + place(fill(shore, "#8CC257"), 50, 24)
    palms = place(palm(290, -60, 1.5), 930, 500, 2.1) + place(palm(220, 30, 1.6), 1280, 450, 1.9)
    return (
        land
        + palms
        + "".join(place(reeds(x, 1.3), x, y, 2) for x, y in ((720, 548), (840, 560), (1100, 520), (1430, 500)))
    )


def sprites():
    lilies = "".join(
        place(_water_lily(), x, y, scale) for x, y, scale in ((-520, 490, 1), (-380, 516, 0.7), (470, 500, 0.9))
    )
    boats = place(_boat(), -690, 280, 0.85) + place(_boat(), 680, 240, 0.5, mirror=True)
    yield Sprite(
        "backdrop/startup", _sky() + _far_bank() + _river() + boats + lilies + both_sides(_near_bank()), BACKDROP
    )
