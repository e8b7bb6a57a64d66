"""The frames: `board/frame/wooden_white`, `wooden_black`, `metal_white` and `metal_black`.

The pivot is the board's centre, and the ending names the side that sits at the bottom. A frame is opaque out to 4.43
from the centre: it lies under the squares and over the capture cases, which slide out from behind it.
"""

import random

from kit.draw import fill, line, linear, place, shaded, shape
from kit.lettering import lettering
from kit.motifs import lotus
from kit.palette import GOLD, INK, LAPIS, PAPYRUS, SILVER, TURQUOISE, WHITE, WOOD_DARK
from kit.paths import centred_rect, circle, rect, zigzag
from kit.sprite import UNIT, Sprite, centred

_FIELD = 8 * UNIT
_OUTER = _FIELD + 88
_RAIL = _FIELD / 2 + 24
# The metal frame's polished bands, and the edge of its sheet.
METAL_SHEEN = linear(*[(index / 7, "#E6EEF7" if index % 2 else "#A9B8CE") for index in range(8)], towards=(1, 1))
METAL_EDGE = "#66769A"


def _round_the_board(drawing):
    return "".join(place(drawing, angle=angle) for angle in (0, 90, 180, 270))


def _on_corners(drawing):
    return "".join(place(drawing, x, y) for x in (-_RAIL, _RAIL) for y in (-_RAIL, _RAIL))


def _slab(face, edge, gleam):
    half = _OUTER / 2
    shadow = fill(rect(10 - half, 14 - half, _OUTER + 4, _OUTER + 4, 26), INK, 0.28)
    thickness = shape(rect(-half, 10 - half, _OUTER, _OUTER, 22), edge, 4)
    bevel = line(f"M{6 - half} {half - 40}V{6 - half}H{half - 40}", 5, WHITE, gleam)
    return shadow + thickness + shape(centred_rect(_OUTER, _OUTER, 22), face, 4) + bevel


def _bed(rim):
    """The inlaid rim, and a ground that hides the seams between the squares."""
    return shape(centred_rect(_FIELD + 14, _FIELD + 14, 5), rim, 3) + shape(
        centred_rect(_FIELD + 2, _FIELD + 2), "#A89878", 2.5
    )


def _coordinates(white_below, colour):
    files, ranks = ("abcdefgh", "87654321") if white_below else ("hgfedcba", "12345678")
    drawing = ""
    for index, (file, rank) in enumerate(zip(files, ranks)):
        along = (index - 3.5) * UNIT
        drawing += lettering(rank, -_RAIL - 1, along + 11, 22, colour)
        drawing += lettering(file, along, _RAIL + (5 if file == "g" else 10), 20, colour)
    return drawing


def wooden(white_below=True):
    chance = random.Random(2)
    grain = "".join(
        f"M{chance.randint(-430, 270)} {chance.randint(445, 470)}q40 -3 {chance.randint(70, 160)} 0" for _ in range(13)
    )
    boss = shaded(centred_rect(44, 44, 12), GOLD, 4, 3.5, shine=4) + shaded(
        circle(0, 0, 11), TURQUOISE, 3, 2.5, shine=2
    )
    body = _slab("#9A5A2C", WOOD_DARK, 0.22) + _round_the_board(line(grain, 2, WOOD_DARK, 0.45))
    return body + _bed(GOLD) + _coordinates(white_below, PAPYRUS) + _on_corners(boss)


def metal(white_below=True):
    rivet = shape(circle(0, 0, 5), SILVER, 1.8, "#56668A") + fill(circle(-1.4, -1.4, 1.8), WHITE)
    rivets = "".join(place(rivet, step * UNIT, _RAIL + 2) for step in range(-3, 4))
    chasing = fill(zigzag(-420, -_RAIL - 12, 840, 20, 21), "#56668A", 0.16)
    boss = shaded(circle(0, 0, 25), LAPIS, 4, 3.5, shine=3, gloss=0.3) + place(lotus(GOLD, PAPYRUS, 2), 0, 11, 0.76)
    body = _slab(METAL_SHEEN, METAL_EDGE, 0.7) + chasing + _round_the_board(rivets)
    return body + _bed(LAPIS) + _coordinates(white_below, "#263E70") + _on_corners(boss)


def _turning():
    """A bare board, for the moment in which the real one spins round."""
    dark = "".join(rect((x - 4) * UNIT, (y - 4) * UNIT, UNIT, UNIT) for x in range(8) for y in range(8) if (x + y) % 2)
    slab = shape(centred_rect(_OUTER, _OUTER, 22), "#9A5A2C", 4)
    return slab + shape(centred_rect(_FIELD, _FIELD), "#FBE7B8", 3) + fill(dark, "#D29A5E")


FRAMES = {"wooden": wooden, "metal": metal}


def sprites():
    yield Sprite("board/frame/turning", _turning(), centred(992))
    for name, frame in FRAMES.items():
        yield Sprite(f"board/frame/{name}_white", frame(True), centred(992))
        yield Sprite(f"board/frame/{name}_black", frame(False), centred(992))
