"""The land that the city stands on.

"city/landscape" goes in the middle of the view, behind everything. It has an anchor for the pivot of each building,
under the building's name, and those for the moving things of `city.life`. Draw a building in front of those that stand
higher on the screen. The sky in both top corners is free for buttons.

The road visits levels 1 to 4 and the arena on the desert bank, crosses the river to levels 5 to 8 among the gardens,
and ends at the lighthouse.
"""

import random

from city import life
from kit.draw import clip, dashes, fill, line, linear, place, shaded, shape, tube
from kit.motifs import glow, ground_shadow
from kit.palette import DUNE, LAPIS, PALM_DARK, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, WOOD
from kit.paths import circle, ellipse, rect, smooth, star
from kit.scenery import palm, pot, reeds
from kit.sprite import BACKDROP, Sprite

PLOTS = {
    "pyramid": (-520, -178),
    "temple2": (-190, -222),
    "temple3": (-280, 78),
    "temple4": (-572, 158),
    "arena": (-84, 330),
    "temple5": (292, 112),
    "temple6": (256, -192),
    "temple7": (568, -108),
    "temple8": (582, 212),
    "lighthouse": (362, 466),
    "tent": (-590, 436),
    "workshop": (-322, 486),
}
DRIFT_POINTS = {
    "cloud1": (-640, -470),
    "cloud2": (110, -478),
    "cloud3": (820, -420),
    "birds": (30, -392),
    "boat-from": (640, 470),
    "boat-to": (1100, 470),
    "hippo": (110, 492),
}

GRASS, GRASS_EDGE = "#AED067", "#86B04E"
_RIVER = (
    "M84 -334C10 -310 86 -280 50 -230C20 -186 -46 -150 -34 -80C-24 -20 50 10 52 90C54 160 96 210 92 290"
    "C88 380 10 400 -50 450C-90 484 -100 520 -150 560H1520V330C1300 280 1100 380 900 340C760 312 700 330 600 326"
    "C480 322 400 250 300 250C200 250 170 180 158 100C146 10 60 -40 58 -96"
    "C56 -150 120 -190 112 -246C108 -290 50 -304 98 -334Z"
)
_ROADS = (
    ((-620, -150), (-500, -142), (-350, -168), (-190, -188), (-84, -160), (-104, -70), (-70, 30), (-120, 98),
     (-262, 108), (-400, 140), (-480, 190), (-600, 194), (-780, 220), (-1000, 170), (-1250, 230), (-1540, 190)),
    ((-400, 140), (-366, 220), (-400, 320), (-440, 420), (-500, 466), (-600, 470)),
    ((-440, 420), (-430, 496), (-320, 516), (-200, 480), (-170, 400), (-84, 364)),
    ((-384, 290), (-290, 290), (-200, 350), (-84, 364)),
    ((-120, 98), (-50, 96), (30, 122)),
    ((180, 136), (290, 148), (400, 124), (430, 40), (380, -60), (270, -110), (226, -150), (270, -172), (370, -150),
     (450, -90), (570, -72), (700, -50), (752, 60), (740, 190), (660, 244), (570, 250), (530, 300)),
    ((752, 60), (900, 40), (1100, 90), (1300, 30), (1540, 60)),
)  # fmt: skip
_MEADOWS = (
    ((40, -326), (-20, -270), (-50, -200), (-170, -130), (-330, -90), (-420, 0), (-400, 110), (-330, 200), (-300, 330),
     (-230, 430), (-230, 600), (700, 640), (1600, 560), (1600, -190), (1200, -210), (800, -236),
     (500, -280), (240, -310)),
    ((-1130, 400), (-1040, 310), (-860, 290), (-730, 340), (-700, 470), (-800, 570), (-1060, 540)),
)  # fmt: skip


def sky():
    air = fill(rect(-1501, -540, 3002, 260), linear((0, "#56B8E8"), (0.55, "#A5DFEE"), (0.88, "#FFF1C6")))
    sun = fill(star(0, 0, 84, 58, 14), "#FFF6C0") + shape(circle(0, 0, 52), "#FFE16A", 8, "#FFFBE4")
    # Between the first two plots, where no corner button hides it on any screen.
    return air + glow(-385, -462, 160) + place(sun, -385, -462, 0.82)


def _ridge(level, swell, step, seed):
    chance = random.Random(seed)
    crests = [(x, level + (-1) ** i * chance.uniform(0.3, 1) * swell) for i, x in enumerate(range(-1600, 1800, step))]
    return smooth(crests) + "V560H-1600Z"


def _desert():
    pyramids = ((-1180, -330, 1.3), (-1070, -326, 0.8), (470, -336, 0.9), (550, -332, 0.55), (1200, -330, 1))
    far = fill(_ridge(-346, 20, 230, 1), "#EFCDB0") + "".join(place(life.far_pyramid(), *spot) for spot in pyramids)
    near = fill(_ridge(-326, 7, 190, 2), linear((0, "#F9E0A8"), (0.4, "#F6D088"), (1, "#F0BE70")))
    dunes = ((-1300, -230, 1.2), (-900, -270, 0.9), (-1100, 50, 1.2), (-1380, 420, 1.5), (900, -290, 0.8))
    slope = fill("M-150 20Q-60 -8 0 -26Q60 -10 170 24Q80 34 20 28Q40 0 0 -26Q-40 6 -150 20Z", DUNE, 0.4)
    caravan = "".join(place(life.camel(), -1010 + 52 * i, -232 - 3 * i, 0.72) for i in range(4))
    chance = random.Random(3)
    marks = "".join(f"M{chance.randint(-1500, -300)} {chance.randint(-260, 530)}q14 -6 28 0" for _ in range(60))
    return far + near + "".join(place(slope, *spot) for spot in dunes) + line(marks, 2.5, DUNE, 0.6) + caravan


def _cliff():
    """The edge of the plateau that the pyramid stands on."""
    edge = (
        (-1540, -60, 90), (-1420, -74, 84), (-1340, -96, 70), (-1230, -90, 80), (-1160, -110, 66), (-1080, -132, 54),
        (-1000, -128, 60), (-930, -112, 62), (-840, -104, 62), (-770, -112, 76), (-690, -96, 84), (-600, -88, 80),
        (-530, -96, 72), (-450, -92, 58), (-380, -112, 46), (-310, -122, 30), (-230, -140, 4),
    )  # fmt: skip
    drawing = ""
    for i, ((x1, y1, drop1), (x2, y2, drop2)) in enumerate(zip(edge, edge[1:])):
        middle = (x1 + x2) / 2
        lip = f"M{x1} {y1}Q{middle} {(y1 + y2) / 2 + 12} {x2} {y2}"
        face = f"{lip}l4 {drop2}Q{middle} {(y1 + y2 + drop1 + drop2) / 2 + 14} {x1 - 4} {y1 + drop1}Z"
        strata = "".join(f"M{x1 + 8 + k * 14} {y1 + drop1 * (0.4 + k * 0.3):.0f}q16 7 38 4" for k in (0, 1))
        colour = ("#E5A562", "#DC9856", "#EAB06C")[i % 3]
        drawing += shaded(face, colour, (12, 4), 2, line(strata, 2.2, "#BC7A42"), ink="#B67840", strength=0.18)
        drawing += line(lip, 7, "#FDE9B8")
    return place(line(smooth((x, y + drop) for x, y, drop in edge[:-1]), 22, "#8A3324", 0.12), 6, 6) + drawing


def _gardens():
    meadows = "".join(smooth(points, closed=True) for points in _MEADOWS)
    grass = line(meadows, 26, "#D9D680", 0.7) + fill(meadows, linear((0, "#C6DC84"), (0.35, GRASS), (1, "#98C65A")))
    chance = random.Random(5)
    tufts = "".join(f"M{chance.randint(-1100, 1500)} {chance.randint(-260, 530)}l-3 -6m7 6l1 -8" for _ in range(260))
    fields = ""
    crops = (
        (860, -150, "#E9D064"), (1090, -130, "#7FB850"), (1320, -120, "#E9D064"), (850, 140, "#7FB850"),
        (1080, 170, "#E9D064"), (1310, 130, "#7FB850"),
    )  # fmt: skip
    for x, y, colour in crops:
        furrows = "".join(f"M{14 + i * 22} 8l24 84" for i in range(8))
        fields += place(shape("M0 0H184L214 100H28Z", colour, 6, "#D8C98A") + line(furrows, 5, PALM_DARK, 0.25), x, y)
    pond = shape(ellipse(-910, 430, 120, 44), "#4CC3CC", 6, "#EAF6D0") + life.ripples(((-950, 420), (-870, 440)))
    return grass + clip(meadows, line(tufts, 2, PALM_DARK, 0.45)) + fields + pond


def _roads():
    roads = "".join(smooth(points) for points in _ROADS)
    stones = place(dashes(roads, 8, "#F1D59A", 9, 47, "round"), -6, -7) + place(
        dashes(roads, 7, "#EBCB8C", 6, 61, "round"), 7, 8
    )
    yards = "".join(ellipse(x + 12, y - 6, 142, 44) for name, (x, y) in PLOTS.items() if name != "lighthouse")
    return (
        line(roads, 46, "#D9AC66")
        + shape(yards, "#D9AC66", 6, "#D9AC66")
        + line(roads, 40, "#FFF0C8")
        + stones
        + fill(yards, "#FCE8B8")
    )


def _river():
    waves = (
        (14, -90), (74, -10), (136, 220), (170, 330), (60, 430), (-30, 520), (620, 390), (760, 510), (880, 400),
        (1040, 520), (1220, 410), (1380, 490),
    )  # fmt: skip
    water = fill(_RIVER, linear((0, "#A5E2E4"), (0.3, "#4CC3CC"), (1, "#2A9CC0")))
    shallows = clip(_RIVER, line(_RIVER, 34, "#A8EDE0", 0.45) + line(_RIVER, 9, WHITE, 0.7))
    return line(_RIVER, 12, "#EBCB88") + water + shallows + life.ripples(waves)


def _island():
    top = "M-136 -10C-130 -56 -50 -62 10 -60C90 -60 150 -44 146 -8C142 30 70 42 0 42C-70 42 -140 28 -136 -10Z"
    rock = place(shape(top, "#C98F54", 2.4, life.EARTH_LINE), 0, 16) + shape(top, GRASS, 2.4, GRASS_EDGE)
    return line(ellipse(4, 8, 158, 60), 3, WHITE, 0.6) + rock + fill(ellipse(6, -6, 116, 36), "#FCE8B8")


def _bridge():
    ink = "#7A4A2C"
    planks = line("".join(f"M{x} {x * x / 420 - 32:.0f}v30" for x in range(-66, 80, 19)), 1.8, ink, 0.7)
    deck = shape("M-84 -16Q0 -50 84 -16V16Q0 -18 -84 16Z", "#DDA866", 2.4, ink) + planks
    rail = tube("M-82 0v-22Q0 -56 82 -22V0M-40 -13v-21M40 -13v-21M0 -17v-22", WOOD, 3.5, 1.8, ink)
    return tube("M-44 0v28M44 0v28", WOOD, 6, 2, ink) + place(rail, 0, -16) + deck + place(rail, 0, 16)


def _jetty():
    ink = "#7A4A2C"
    planks = line("".join(f"M{506 - i * 5.2:.0f} {290 + i * 14}h{46 + i}" for i in range(1, 10)), 1.8, ink, 0.7)
    deck = shape("M506 290H552L510 430H454Z", "#DDA866", 2.4, ink) + planks
    posts = "".join(
        f"M{x} {y}v-22" for x, y in ((502, 310), (548, 316), (482, 364), (533, 372), (460, 420), (516, 430))
    )
    return place(line("M540 336L514 420", 16, "#1C7FA8", 0.5), 6, 4) + deck + tube(posts, WOOD, 5, 1.8, ink)


def _props():
    """Painted from the back to the front, and kept clear of the buildings, which cover them."""
    far_palms = (
        (-700, -290),
        (-356, -296),
        (-20, -296),
        (140, -300),
        (430, -286),
        (730, -262),
        (770, -250),
        (1010, -240),
    )
    palms = (
        (-30, -226, 0.46, 14), (-436, 60, 0.66, -20), (-140, 10, 0.6, 12), (150, -60, 0.56, -14),
        (196, -40, 0.44, 12), (-760, 130, 0.72, 14), (790, -60, 0.7, -14), (-250, 262, 0.56, -10),
        (-760, 400, 0.86, -18), (-1060, 400, 0.9, 20), (-990, 350, 0.7, -12), (820, 290, 0.8, 16),
        (1130, 20, 0.7, 12), (1380, 280, 0.86, -18), (-1330, 130, 0.7, 14), (-1400, 150, 0.56, -12),
    )  # fmt: skip
    houses = (
        (-740, -200, 0.7), (-690, -226, 0.55), (470, -262, 0.55), (690, -232, 0.62), (-850, 90, 0.95),
        (-930, 120, 1.05), (-1150, 140, 0.9), (900, -196, 0.7), (970, -180, 0.8), (1230, -170, 0.75), (990, 20, 0.85),
    )  # fmt: skip
    rushes = (
        (-46, -30, 0.5), (40, 220, 0.62), (232, 256, 0.66), (-110, 500, 0.85), (700, 330, 0.75), (490, 486, 0.6),
        (-820, 462, 0.8), (1000, 350, 0.8), (-1010, 462, 0.7),
    )  # fmt: skip
    bushes = (
        (-330, -50, 0.7), (-200, -110, 0.6), (310, 232, 0.7), (420, 216, 0.8), (520, -10, 0.7), (660, 0, 0.8),
        (-40, 170, 0.7), (-170, 172, 0.8), (-130, 436, 0.7), (930, 300, 0.9), (380, -100, 0.5),
    )  # fmt: skip
    things = [(x, y, 0.34, palm(140, x % 30 - 15, 4, 0.35)) for x, y in far_palms]
    things += [(x, y, scale, palm(140, lean, 2.2 / scale**0.7)) for x, y, scale, lean in palms]
    things += [(x, y, scale, life.house(PAPYRUS, (TURQUOISE, TERRACOTTA, LAPIS)[x % 3])) for x, y, scale in houses]
    things += [(x, y, scale, reeds(x)) for x, y, scale in rushes]
    things += [(x, y, scale, life.bush(("#FFD0C8", "#FFF08A")[y % 4 // 2])) for x, y, scale in bushes]
    things += [
        (x, y, 0.8, life.lily(x % 4 == 0)) for x, y in ((200, 400), (10, 474), (42, 524), (580, 520), (626, 530))
    ]
    things += [(-440, 272, 0.9, pot()), (-466, 282, 0.75, pot(TURQUOISE))]
    things += [(890, 570, 1.7, reeds(2, 1.5)), (1420, 570, 2, reeds(5, 1.5)), (-1260, 580, 1.4, palm(190, 30, 1.8))]
    return "".join(place(drawing, x, y, scale) for x, y, scale, drawing in sorted(things, key=lambda thing: thing[1]))


def land():
    """Everything under the sky."""
    crossings = place(_bridge(), 104, 130, angle=4) + place(_jetty(), -10)
    shadows = "".join(ground_shadow(x + 30, y - 10, 130, 30) for x, y in PLOTS.values())
    water = _river() + place(_island(), *PLOTS["lighthouse"]) + crossings
    return _desert() + _gardens() + _cliff() + _roads() + water + shadows + _props()


def sprites():
    yield Sprite("city/landscape", sky() + land(), BACKDROP, PLOTS | DRIFT_POINTS)
