"""`backdrop/tent`: inside the travellers' tent. A menu hides its middle, so its sights are on the sides."""

from backdrops.props import REACH, band, basket, carved_piece, cat, desert_view, lantern, potted_reeds, prop, vase
from kit.draw import both_sides, dashes, fill, line, linear, place
from kit.motifs import ground_shadow, winged_sun
from kit.palette import GOLD, IVORY, LAPIS, NIGHT, PAPYRUS, TERRACOTTA, TURQUOISE, VIOLET, WOOD, darker
from kit.paths import circle, polygon, rect, zigzag
from kit.sprite import BACKDROP, Sprite

_CLOTH = "#C2553C"
_FLOOR = 270


def _diamonds(y, step, radius, colour, reach=REACH):
    gems = (
        polygon([(x - radius, y), (x, y - radius), (x + radius, y), (x, y + radius)])
        for x in range(-reach, reach + 1, step)
    )
    return fill("".join(gems), colour)


def _wall():
    folds = "".join(f"M{x} -400q14 330 -8 680h44q14 -350 -8 -680Z" for x in range(-REACH, REACH, 125))
    weaving = "".join(
        band(y - 34, 68, GOLD)
        + band(y - 27, 54, LAPIS)
        + _diamonds(y, 60, 21, PAPYRUS)
        + _diamonds(y, 60, 9, TERRACOTTA)
        for y in (-170, 190)
    )
    return band(-540, 820, linear((0, darker(_CLOTH, 0.6)), (0.6, _CLOTH))) + weaving + fill(folds, "#5A1E24", 0.13)


def _doorway():
    opening = "M0 -430Q-40 -60 -190 130H190Q40 -60 0 -430Z"
    flap = prop("M0 -440Q40 -60 190 130H226Q200 40 178 -40Q130 -220 0 -440Z", "#F6DFAE", 10)
    return desert_view(opening) + both_sides(flap + line("M124 22L186 -24", 10, TURQUOISE))


def _roof():
    drawing = ""
    for x in range(-1875, 1875, 250):
        swag = f"M{x * 0.85} -545L{x} -400Q{x + 125} -316 {x + 250} -400L{(x + 250) * 0.85} -545Z"
        hem = f"M{x} -400Q{x + 125} -316 {x + 250} -400"
        trim = line(hem, 84, LAPIS) + dashes(hem, 64, TURQUOISE, 18, 18) + line(hem, 22, GOLD)
        drawing += place(fill(swag, "#40141C", 0.25), 0, 18) + prop(swag, "#F6DFAE", (14, 0), trim)
        drawing += line(f"M{x} -400v30", 3, GOLD) + prop(f"M{x} -376l11 34h-22Z", GOLD, 3)
    return drawing


def _carpet():
    ground = band(_FLOOR, 270, linear((0, "#C98F52"), (0.3, "#E8B872")))
    rug = "M-1020 310H1020L1250 610H-1250Z"
    pattern = line(rug, 58, GOLD) + line(rug, 40, TERRACOTTA)
    pattern += place(
        _diamonds(0, 180, 76, TURQUOISE, 1080)
        + _diamonds(0, 180, 50, PAPYRUS, 1080)
        + _diamonds(0, 180, 24, TERRACOTTA, 1080),
        0,
        440,
        (1, 0.62),
    )
    return ground + prop(rug, "#4A74B4", 0, pattern + fill(zigzag(-1000, 346, 2000, 14, 40), PAPYRUS))


def _cushion(colour):
    pillow = "M-100 -74Q0 -98 100 -74Q116 -36 104 0Q0 16 -104 0Q-116 -36 -100 -74Z"
    tassels = both_sides(prop(circle(104, -76, 9), GOLD, 2) + prop(circle(108, 0, 9), GOLD, 2))
    stripes = both_sides(line("M62 -90Q74 -40 64 12", 12, PAPYRUS) + line("M42 -90Q50 -40 43 12", 5, GOLD))
    return ground_shadow(10, 6, 130, 16) + prop(pillow, colour, 14, stripes) + tassels


def _chess_table():
    legs = both_sides(prop("M62 -84H86L98 0H80Z", WOOD, 4))
    squares = fill("".join(rect(x, -98, 22, 20) for x in range(-110, 110, 44)), PAPYRUS)
    men = ((-66, "rook", IVORY), (0, "queen", NIGHT), (62, "pawn", IVORY))
    game = "".join(place(carved_piece(kind, colour), x, -98, 0.85) for x, kind, colour in men)
    return ground_shadow(10, 0, 126, 14) + legs + prop(rect(-110, -100, 220, 24, 6), WOOD, 4, squares) + game


def sprites():
    pole = prop(rect(-15, -545, 30, 880, 8), WOOD, (9, 0), line("M-20 -60h40M-20 -36h40M-20 120h40", 12, GOLD))
    room = (
        _wall()
        + _carpet()
        + both_sides(place(_doorway(), 1210, 140))
        + place(winged_sun(outline=1, ink=darker(_CLOTH, 0.9)), 0, 10, 4.4)
    )
    room += both_sides(place(pole, 960)) + both_sides(place(lantern(250), 820, -540)) + _roof()
    left = place(potted_reeds(TURQUOISE), -890, 330) + place(_cushion(VIOLET), -820, 470) + place(cat(), -822, 400)
    right = place(vase(GOLD), 900, 320, 1.1) + place(_chess_table(), 826, 480)
    far_sides = (
        place(basket("#F29A38"), -1130, 470) + place(_cushion(TURQUOISE), 1160, 500) + place(vase(), 1420, 400, 1.3)
    )
    yield Sprite(
        "backdrop/tent", room + left + right + far_sides + place(potted_reeds(seed=3), -1410, 430, 1.2), BACKDROP
    )
