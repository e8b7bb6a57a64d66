"""`backdrop/workshop`: where the chessmen are carved. A menu hides its middle, so its sights are on the sides."""

import random

from backdrops.props import band, carved_piece, desert_view, frieze, lantern, paving, potted_reeds, prop, vase
from interface.mascot import knight
from interface.symbols import gear
from kit.draw import both_sides, fill, line, linear, place
from kit.motifs import flame, glow, ground_shadow
from kit.palette import BRONZE, DUNE, GOLD, IVORY, LAPIS, NIGHT, PALM, PAPYRUS, SILVER, TERRACOTTA, TURQUOISE, WOOD
from kit.palette import WOOD_DARK, darker
from kit.paths import circle, rect, symmetric
from kit.scenery import pot
from kit.sprite import BACKDROP, Sprite

_FLOOR = 320
_TIMBER = "#C58446"


def _wall():
    chance = random.Random(7)
    bricks = "".join(
        rect(x + row % 2 * 50, row * 46 - 420, 92, 38, 8)
        for row in range(13)
        for x in range(-1550, 1500, 100)
        if chance.random() < 0.3
    )
    plaster = band(-540, 860, linear((0, "#CE955A"), (0.4, "#EDC286"), (1, "#F2CF98")))
    return plaster + fill(bricks, "#B87444", 0.22) + band(220, 100, "#3F9FA6") + frieze(180)


def _rafters():
    ends = "".join(
        prop(circle(x, -462, 28), _TIMBER, 6, line(circle(x, -462, 14), 2, WOOD)) for x in range(-1400, 1401, 200)
    )
    return band(-490, 56, WOOD_DARK, 0.18) + band(-540, 56, WOOD) + band(-490, 6, WOOD_DARK) + ends


def _shelf(width, wares):
    """`wares` are spread evenly along the plank."""
    pitch = width / len(wares)
    goods = "".join(place(ware, (index + 0.5) * pitch - width / 2) for index, ware in enumerate(wares))
    brackets = both_sides(prop(f"M{width / 2 - 44} 14h20v44Z", WOOD, 3))
    return goods + brackets + prop(rect(-width / 2, 0, width, 18, 5), _TIMBER, (0, 6))


def _cog(radius, colour, teeth):
    return prop(gear(radius, teeth), colour, 6, line(circle(0, 0, radius * 0.52), 3, darker(colour))) + prop(
        circle(0, 0, radius * 0.2), WOOD, 3
    )


def _tool_rack():
    handle = prop(rect(-7, 0, 14, 130, 6), _TIMBER, (4, 0))
    mallet = handle + prop(rect(-32, 104, 64, 46, 12), WOOD, 6)
    chisel = prop("M-6 60H6L11 140H-11Z", SILVER, (4, 0)) + prop(rect(-11, 0, 22, 70, 9), TERRACOTTA, (6, 0))
    saw = prop("M-14 44H22" + "l-8 8l7 6" * 9 + "H-14Z", SILVER, (4, 0)) + prop(rect(-18, 0, 40, 50, 14), LAPIS, 5)
    brush = handle + prop(symmetric("M0 112L10 112Q20 140 0 166"), TURQUOISE, 4)
    tools = "".join(place(tool, x, 6) for tool, x in ((mallet, -72), (chisel, -14), (saw, 32), (brush, 86)))
    return prop(rect(-112, 0, 224, 26, 8), WOOD, (0, 6)) + tools


def _bench(width):
    legs = both_sides(prop(rect(width / 2 - 44, -130, 26, 130, 4), WOOD, (7, 0)))
    brace = prop(rect(30 - width / 2, -60, width - 60, 18), WOOD, (0, 5))
    return (
        ground_shadow(14, 0, width * 0.6, 16)
        + brace
        + legs
        + prop(rect(-width / 2, -156, width, 32, 8), _TIMBER, (0, 9))
    )


def _window():
    opening = rect(-130, -250, 260, 330, 10)
    surround = prop(rect(-152, -272, 304, 370, 14), "#F8E2B0", 8)
    return surround + desert_view(opening) + line(opening, 3, WOOD) + prop(rect(-172, 80, 344, 26, 8), _TIMBER, (0, 7))


def _kiln():
    courses = line("".join(f"M-150 {y}q150 26 300 0" for y in range(-260, -20, 46)), 2.4, WOOD_DARK, 0.35)
    dome = prop(symmetric("M0 -330L40 -330L46 -270C130 -230 150 -110 146 0"), "#D4784A", 26, courses)
    mouth = fill(symmetric("M0 -150C50 -150 70 -100 70 -14"), "#5A2418") + glow(0, -50, 130, "#FFC060")
    return ground_shadow(20, 0, 190, 20) + dome + mouth + place(flame(), 0, -20, 3.2)


def _shavings():
    chance = random.Random(2)
    curls = "".join(
        f"M{chance.randint(-1200, 1200)} {chance.randint(440, 530)}c14 -20 30 0 14 4q-9 0 -4 -8" for _ in range(30)
    )
    return line(curls, 3.4, PAPYRUS, 0.8)


def sprites():
    room = _wall() + paving(_FLOOR, DUNE) + _shavings() + both_sides(place(_window(), 1190, -60))
    men = [carved_piece(kind, colour) for kind, colour in (("rook", IVORY), ("queen", NIGHT), ("bishop", IVORY))]
    paints = [place(pot(colour, 1.2), scale=2) for colour in (LAPIS, TERRACOTTA, PALM)]
    pawns = [carved_piece("pawn", colour) for colour in (IVORY, NIGHT) * 4]
    shelves = (
        place(_shelf(230, men), -832, -230) + place(_shelf(230, paints), -832, -80) + place(_shelf(700, pawns), 0, -60)
    )
    cogs = (
        place(_cog(80, SILVER, 10), 800, -310)
        + place(_cog(54, GOLD, 8), 902, -238, angle=12)
        + place(_cog(38, BRONZE, 7), 906, -380)
    )
    fittings = shelves + cogs + place(_tool_rack(), 836, -130) + both_sides(place(lantern(120), 500, -490)) + _rafters()
    carving = place(
        _bench(260) + place(knight("#EBC186", _TIMBER, "#EBC186", _TIMBER, 1.8), 0, -254, 1.6, mirror=True), -836, 470
    )
    floor = place(_bench(620), 0, 450) + carving + place(vase(TURQUOISE), 790, 440, 1.3) + place(vase(), 890, 480)
    yield Sprite(
        "backdrop/workshop",
        room + fittings + floor + place(_kiln(), 1260, 470) + place(potted_reeds(), -1300, 460, 1.2),
        BACKDROP,
    )
