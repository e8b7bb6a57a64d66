"""The ten buildings that the child rebuilds: how each stands, how each has fallen, and where its ornaments go."""

import math
from typing import Callable, NamedTuple

from city import statues
from city.masonry import (
    DARKNESS,
    LAMPLIGHT,
    RUIN,
    SILVER,
    block,
    bricks,
    broken_wall,
    carving,
    column,
    cornice,
    crack,
    door,
    drift,
    frieze,
    hall,
    podium,
    prism,
    rubble,
    stump,
    weed,
    window,
)
from kit.draw import clip, fill, line, place, shaded, shape, tube
from kit.motifs import flame, glow
from kit.palette import LAPIS, PAPYRUS, WHITE, darker, lighter, mix
from kit.paths import ellipse, polygon, polyline, rect, symmetric
from pieces.classic import piece


class Design(NamedTuple):
    """`reach` is half the width of the front, and `height` the top of the masonry.

    `flags` lists (x, y, pole height); `sun` is (x, y, scale), `rays` is (x, y, radius) and `gem` is (x, y).
    """

    name: str
    whole: Callable
    ruined: Callable
    reach: int
    height: int
    flags: tuple
    sun: tuple
    rays: tuple
    gem: tuple


def _pyramid_courses(stage, start, end, colour):
    """The slice of the pyramid between two shares of the way down from its tip."""
    tip, corners = (8, -190), ((-122, 0), (70, 0), (138, -44))

    def ring(share):
        return [(tip[0] + (x - tip[0]) * share, tip[1] + (y - tip[1]) * share) for x, y in corners]

    top, bottom = ring(start), ring(end)
    front, side = (polygon([top[i], top[i + 1], bottom[i + 1], bottom[i]]) for i in (0, 1))
    joints = "".join(polyline(ring(tenth / 10)) for tenth in range(1, 10) if start < tenth / 10 < end)
    stones = clip(front, bricks(stage, -20, -1, 200, 150)) if colour == stage.wall else ""
    faces = shape(front, colour) + shape(side, darker(colour, 0.42))
    return faces + stones + (line(joints, 1.6, darker(colour, 0.7), 0.6) if joints else "")


def pyramid(stage):
    drawing = _pyramid_courses(stage, 0.28, 1, stage.wall) + _pyramid_courses(stage, 0, 0.28, stage.metal)
    drawing += _pyramid_courses(stage, 0.28, 0.35, stage.paint) + _pyramid_courses(stage, 0.91, 1, stage.metal)
    porch = hall(stage, -24, 5, 64, 46, 14, 4, frieze(stage, -24, -6, 64)) + door(stage, -24, 5, 22, 32)
    return drawing + line("M2 -172L-16 -146", 3, WHITE, 0.8) + porch


def ruined_pyramid():
    core = shape("M-67 -80H44L83 -105L-20 -112Z", lighter(RUIN.wall)) + broken_wall(-52, -84, (20, 42, 54, 26), 30, 21)
    tip = place(_pyramid_courses(RUIN, 0, 0.26, RUIN.metal), 0, 142)
    body = core + _pyramid_courses(RUIN, 0.58, 1, RUIN.wall) + crack(30, -78, 44) + crack(-66, -70)
    porch = broken_wall(-56, 5, (52, 48, 30), 14) + door(RUIN, -28, 5, 20, 26)
    return body + porch + drift(-88, 5, 76, 26) + place(tip, 62, 12, angle=16) + weed(22, 8)


def gateway(stage):
    def tower(x, sign):
        art = frieze(stage, x, -120, 80) + frieze(stage, x, -34, 80) + carving(stage, sign, x, -72, 1.1)
        return hall(stage, x, -16, 80, 118, 36, 11, art)

    gate = hall(stage, 1, -16, 58, 70, 22) + door(stage, 0, -16, 26, 46)
    return podium(stage, 216, 56) + tower(-62, "ankh") + gate + tower(64, "eye")


def ruined_gateway():
    left = broken_wall(-100, -16, (96, 122, 104, 62), 30, 19, carving(RUIN, "ankh", -62, -58))
    right = broken_wall(24, -16, (48, 76, 54, 30), 30, 19)
    lintel = place(cornice(RUIN, 0, 0, 62, 16), 2, -42, angle=24)
    return (
        podium(RUIN, 216, 56) + left + right + lintel + drift(74, 4, 96, 32) + rubble((-62, 16, 24, -8)) + weed(-98, 4)
    )


def _needle(stage, height):
    signs = zip(("sun", "water", "bird"), range(20 - height, -10, 28))
    carvings = "".join(carving(stage, sign, 0, y, 0.55) for sign, y in signs)
    cap = shape(f"M-16 {-height}l21 -34l11 34Z", stage.metal)
    cap += shape(f"M16 {-height}l-11 -34l21 24Z", darker(stage.metal, 0.4))
    return block(0, 0, 48, height, 20, stage.wall, 8, carvings) + cap


def obelisk(stage):
    art = frieze(stage, 0, -60, 150) + window(stage, -42, -24, 18) + window(stage, 42, -24, 18)
    base = hall(stage, 0, -16, 146, 52, 54, 10, art) + door(stage, 0, -16, 24, 32)
    return podium(stage, 182, 64) + base + place(_needle(stage, 102), 10, -92)


def ruined_obelisk():
    base = broken_wall(-72, -16, (40, 58, 60, 60, 56, 34), 50, 24) + door(RUIN, -8, -16, 22, 28)
    foot = broken_wall(-20, -86, (52, 34), 18, 23)
    fallen = place(_needle(RUIN, 62), 30, -2, 0.86, 82)
    return podium(RUIN, 182, 64) + base + foot + fallen + drift(-66, 5, 80, 26) + weed(60, -66)


def _colonnade(stage, x, y, width, depth):
    count = width // 25
    bays = "".join(rect(x - width / 2 + 10 + i * (width - 33) / (count - 1), y - 28, 13, 30, 2) for i in range(count))
    return hall(stage, x, y, width, 38, depth, 0, shape(bays, DARKNESS, 1.5), 11)


def _ramp(stage):
    treads = "".join(f"M{-28 + i * 2.4:.1f} {12 - i * 8}H{12 + i * 0.2:.1f}" for i in range(1, 8))
    stairs = shape("M-28 12L-9 -52H14L12 12Z", lighter(stage.wall), 2) + line(treads, 1.6)
    return shape("M-38 12L-15 -52H20L21 12Z", stage.metal) + stairs


def terraces(stage):
    tiers = _colonnade(stage, 0, 0, 216, 66) + _colonnade(stage, 6, -56, 160, 46)
    shrine = hall(stage, 10, -111, 92, 44, 30, 5, frieze(stage, 10, -122, 92), 12) + door(stage, 10, -111, 16, 22)
    return tiers + shrine + _ramp(stage)


def ruined_terraces():
    upper = (
        broken_wall(-70, -56, (26, 50, 54, 30), 34) + window(RUIN, -26, -58) + stump(50, -58, 34) + stump(82, -64, 16)
    )
    lower = _colonnade(RUIN, -24, 0, 168, 60) + broken_wall(60, 0, (36, 18), 46, 24) + crack(-70, -48, 22)
    ramp = _ramp(RUIN) + crack(0, -44, 40)
    return lower + upper + ramp + drift(-80, 5, 86, 30) + rubble((52, 16, 22, 10), (88, 12, 16, -12)) + weed(30, -52)


def cat_shrine(stage):
    art = frieze(stage, 0, -58, 144) + carving(stage, "feather", -42, -32, 0.55) + carving(stage, "ankh", 42, -32, 0.55)
    base = podium(stage, 178, 60) + hall(stage, 0, -16, 144, 50, 50, 7, art) + door(stage, 0, -16, 24, 30)
    return base + place(statues.cat_body(stage) + place(statues.cat_head(stage), 0, -55), 12, -92)


def ruined_cat_shrine():
    base = broken_wall(-72, -16, (34, 54, 56, 56, 52, 26), 48, 24) + door(RUIN, -14, -16, 22, 28)
    cat = statues.cat_body(RUIN) + place(statues.cat_head(RUIN) + crack(6, -47, 16), -2, -52, angle=-16)
    sand = drift(58, 4, 116, 46) + rubble((-64, 16, 22, -10), (-94, 8, 15, 14))
    return podium(RUIN, 178, 60) + base + place(cat, 14, -78, 0.92, 9) + sand + weed(-52, -54)


def sphinx_temple(stage):
    signs = zip(("eye", "bird", "water", "sun"), (-72, -42, 42, 72))
    art = frieze(stage, 0, -60, 196) + "".join(carving(stage, sign, x, -33, 0.55) for sign, x in signs)
    base = podium(stage, 220, 56) + hall(stage, 0, -16, 194, 52, 46, 7, art) + door(stage, 0, -16, 24, 32)
    return base + place(statues.sphinx(stage), 16, -92)


def ruined_sphinx_temple():
    wall = broken_wall(-100, -2, (26, 44, 46, 46, 40, 44, 30, 18), 44, 25)
    sleeper = place(statues.sphinx(RUIN) + crack(30, -50) + crack(-18, -106, 18), 12, -54, angle=5)
    sand = drift(52, 2, 170, 74) + drift(-78, 6, 80, 22)
    return wall + door(RUIN, -44, -2, 22, 24) + sleeper + sand + rubble((-8, 16, 20, 8)) + weed(108, 4)


def column_hall(stage):
    sanctuary = block(4, -26, 140, 86, 26, mix(darker(stage.wall, 0.5), DARKNESS, 0.3)) + door(stage, 0, -25, 22, 50)
    columns = "".join(column(stage, x, -17, 94, 19) for x in (-74, -34, 34, 74))
    roof = block(0, -111, 184, 15, 48, stage.wall, 0, frieze(stage, 0, -124, 184)) + cornice(stage, 0, -126, 184, 48)
    lantern = hall(stage, 12, -150, 84, 22, 24, 3, crown=11)
    return podium(stage, 200, 58) + column(stage, 98, -38, 94) + sanctuary + columns + roof + lantern


def ruined_column_hall():
    back = stump(100, -38, 24) + broken_wall(-60, -28, (76, 70, 58, 60, 36, 20), 20) + door(RUIN, 0, -27, 22, 34)
    columns = column(RUIN, -74, -17, 94, 19) + column(RUIN, -34, -17, 94, 19) + stump(34, -17, 48) + stump(74, -17, 22)
    beam = prism([(-92, -111), (-92, -128), (-28, -128), (-20, -120), (-24, -111)], 30, RUIN.wall, crack(-58, -130, 20))
    fallen = place(column(RUIN, 0, 0, 62, 17), 40, 8, angle=84)
    return podium(RUIN, 200, 58) + back + columns + beam + fallen + drift(-74, 6, 76, 20) + weed(-104, 2)


def barque_palace(stage):
    art = frieze(stage, 0, -84, 196) + window(stage, -72, -32, 28) + window(stage, 72, -32, 28)
    porch = shape(rect(-50, -72, 100, 56), darker(stage.wall, 0.55), 2) + door(stage, 0, -16, 24, 40)
    porch += column(stage, -36, -15, 58, 15) + column(stage, 36, -15, 58, 15)
    boat = place(statues.sun_face(stage), 0, -54) + statues.barque(stage)
    return podium(stage, 220, 60) + hall(stage, 0, -16, 194, 74, 50, 8, art) + porch + place(boat, 12, -118, 0.96)


def ruined_barque_palace():
    walls = broken_wall(-96, -16, (74, 82, 66, 62, 58, 40, 30, 20), 44, 24, window(RUIN, -72, -32, 26))
    wreck = place(statues.barque(RUIN) + crack(-20, -26, 28), 34, -62, 0.88, 17)
    sun = place(statues.sun_face(RUIN), -66, -16, 0.72, -20)
    front = door(RUIN, -8, -16, 22, 32) + stump(30, -15, 24, 15)
    return podium(RUIN, 220, 60) + walls + wreck + front + sun + drift(-66, 12, 92, 16) + rubble((72, 14, 22, 9))


def _beacon_roof(stage):
    return shaded(symmetric("M0 -30Q10 -12 38 -4L36 3"), stage.metal, 8, shine=3)


def lighthouse(stage):
    art = frieze(stage, 0, -104, 112) + window(stage, -22, -66, 18) + window(stage, 22, -66, 18)
    base = podium(stage, 148, 54) + hall(stage, 0, -16, 112, 98, 42, 13, art) + door(stage, 0, -16, 24, 36)
    bands = line("M-30 -154Q10 -144 50 -154M-30 -192Q10 -182 50 -192", 9, stage.paint)
    drum = shaded("M-21 -138L-15 -206H37L43 -138Q11 -128 -21 -138Z", stage.wall, (13, 0), 3, bands)
    gallery = window(stage, 9, -158, 18) + shaded(rect(-27, -217, 76, 14, 6), stage.metal)
    fire = shape(rect(-12, -258, 46, 41), "#FFE88A", 2.4) + place(flame(), 11, -220, 1.1)
    lamp = fire + tube("M-13 -219V-258M35 -219V-258", stage.wall, 5, 2.4) + place(_beacon_roof(stage), 11, -258)
    return glow(11, -240, 44 + 8 * stage.rank) + base + drum + gallery + lamp


def ruined_lighthouse():
    drum = shaded("M-22 -96L-18 -168l12 -10l8 16l12 -6l6 20l16 6L40 -96Z", RUIN.wall, (12, 0), 3, crack(0, -162, 40))
    base = broken_wall(-55, -16, (84, 100, 98, 78, 56), 36, 22, window(RUIN, -20, -68, 18))
    roof = place(_beacon_roof(RUIN), 58, 2, angle=22)
    return podium(RUIN, 148, 54) + drum + base + door(RUIN, 0, -16, 24, 34) + roof + weed(-66, 2) + weed(40, -74)


def _arena_floor(light, dark):
    def corner(file, rank):
        return file * (19 + rank * 1.5), -98 + rank * 11

    cells = ((file, rank) for file in range(-5, 5) for rank in range(6) if (file + rank) % 2)
    squares = "".join(polygon(corner(f + u, r + v) for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))) for f, r in cells)
    floor = ellipse(0, -70, 88, 30)
    return fill(floor, light) + clip(floor, fill(squares, dark)) + line(floor, 2.2)


def _arena_doors(stage):
    doors = ""
    for i in range(-3, 4):
        across, towards = math.sin(i * 0.41), math.cos(i * 0.41)
        half = 8 * towards + (1 if i else 6)
        lit = i == 0 and stage.rank >= SILVER.rank
        doors += shape(
            rect(118 * across - half, -62 + 38 * towards, 2 * half, 36, 3), LAMPLIGHT if lit else DARKNESS, 2.2
        )
    return doors


def arena(stage):
    band = "M-120 -74A120 42 0 0 0 120 -74"
    art = _arena_doors(stage) + line(band, 12, stage.paint) + line(band, 3, stage.inlay)
    wall = shaded("M-118 -84L-122 -28A122 38 0 0 0 122 -28L118 -84Z", stage.wall, (20, 0), 3, art)
    bowl = ellipse(0, -88, 106, 34)
    seats = shape(ellipse(0, -79, 98, 32), stage.wall, 1.8) + _arena_floor(PAPYRUS, LAPIS)
    rim = shape(ellipse(0, -88, 124, 44), stage.metal) + fill(bowl, darker(stage.wall, 0.35))
    players = place(piece("n"), -30, -64, 0.78, mirror=True) + place(piece("r", white=False), 32, -64, 0.78)
    return wall + rim + clip(bowl, seats) + line(bowl, 2.4) + players


def ruined_arena():
    back = "M-120 -40V-96l18 -14l12 8l14 -20l36 -8l8 18l30 -2l8 -16l40 6l6 22l30 8l6 18l32 14V-40Z"
    front = "M-120 -84l22 14l26 8l6 16l30 6l6 -12l50 2l8 22l34 -4l8 -14l28 -8l22 -14L122 -28A122 38 0 0 1 -122 -28Z"
    stands = shaded(back, darker(RUIN.wall, 0.2), (-10, 0), 3, bricks(RUIN, 0, -70, 230, 60))
    floor = place(_arena_floor(RUIN.wall, RUIN.paint), 0, 20, (1.2, 1.1))
    wall = shaded(front, RUIN.wall, (20, 0), 3, place(_arena_doors(RUIN), 0, 8) + crack(-84, -66))
    players = place(piece("n"), -34, -48, 0.74, -10, True) + place(piece("r", False, False), 16, -50, 0.74, 62)
    return stands + floor + players + wall + drift(76, 10, 96, 28) + rubble((-78, 16, 20, -9)) + weed(-116, -8)


DESIGNS = (
    Design("pyramid", pyramid, ruined_pyramid, reach=112, height=190,
           flags=((-76, -56, 66), (98, -70, 60)), sun=(-10, -88, 0.72), rays=(8, -146, 62), gem=(8, -196)),
    Design("temple2", gateway, ruined_gateway, reach=108, height=168,
           flags=((-58, -156, 42), (78, -156, 42)), sun=(4, -112, 0.8), rays=(9, -150, 62), gem=(9, -160)),
    Design("temple3", obelisk, ruined_obelisk, reach=92, height=228,
           flags=((-54, -90, 54), (76, -102, 50)), sun=(2, -80, 0.86), rays=(15, -188, 56), gem=(15, -232)),
    Design("temple4", terraces, ruined_terraces, reach=108, height=182,
           flags=((-62, -110, 48), (92, -116, 48)), sun=(10, -112, 0.9), rays=(16, -164, 62), gem=(16, -184)),
    Design("temple5", cat_shrine, ruined_cat_shrine, reach=90, height=214,
           flags=((-56, -88, 58), (82, -100, 54)), sun=(0, -72, 0.8), rays=(12, -174, 64), gem=(12, -204)),
    Design("temple6", sphinx_temple, ruined_sphinx_temple, reach=110, height=202,
           flags=((-84, -88, 72), (112, -104, 44)), sun=(0, -72, 0.9), rays=(-18, -166, 68), gem=(-18, -206)),
    Design("temple7", column_hall, ruined_column_hall, reach=100, height=196,
           flags=((-72, -148, 44), (96, -154, 44)), sun=(4, -128, 1), rays=(16, -172, 62), gem=(18, -196)),
    Design("temple8", barque_palace, ruined_barque_palace, reach=110, height=214,
           flags=((-98, -16, 112), (114, -36, 100)), sun=(0, -96, 0.9), rays=(12, -170, 68), gem=(12, -218)),
    Design("lighthouse", lighthouse, ruined_lighthouse, reach=76, height=288,
           flags=((-40, -132, 44), (62, -142, 44)), sun=(2, -120, 0.76), rays=(11, -244, 62), gem=(11, -290)),
    Design("arena", arena, ruined_arena, reach=116, height=134,
           flags=((-92, -110, 48), (92, -110, 48)), sun=(0, -40, 0.8), rays=(0, -120, 62), gem=(0, -146)),
)  # fmt: skip
