"""The box of pieces and the strip of puzzles. Pivots are in the middle unless noted.

- `scales/box` belongs at (0, -3.1), in front of the counter. `scales/box_inside` shares its pivot; its bounds are the
  box's inside, and its anchors `q`, `r`, `b`, `n` and `p` are the middles of the five compartments, 1.1 by 1.3 each.
- `scales/box_selection` lights up one compartment, behind its piece.
- `scales/box_lid` is a blind that covers the pieces. Its pivot is its top edge, on the box's `lid` anchor, and it rolls
  up by shrinking in height. `scales/box_roll` stays on the same anchor, in front.
- `scales/button` goes on the box's `button` anchor. `scales/button_open` and `scales/button_close` lie over it while
  it is hovered, and show what a tap will do.
- `scales/strip` belongs at (0, -4.55). It holds ten half-size tiles one unit apart, the first 0.72 from its left edge.
"""

from interface.buttons import BUTTON_BOX, round_button
from interface.materials import drop_shadow, gem, hollow, inlay_band, metal, plaque
from interface.symbols import SYMBOLS
from kit.draw import both_sides, fill, line, place, shaded, shape
from kit.motifs import glow, sparkle, winged_sun
from kit.palette import DUNE, GOLD, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, WOOD, WOOD_DARK
from kit.paths import centred_rect, circle, rect, zigzag
from kit.sprite import UNIT, Sprite, centred

_WIDTH, _HEIGHT = 620, 148
_COMPARTMENTS = {letter: ((index - 2) * _WIDTH / 5, 0) for index, letter in enumerate("qrbnp")}


def _box():
    body = centred_rect(_WIDTH + 52, _HEIGHT + 40, 18)
    corners = both_sides(
        "".join(metal(rect(306, y, 34, 34, 9), outline=3, depth=3) + gem(323, y + 17, 7) for y in (-98, 64))
    )
    return drop_shadow(body, 8) + shaded(body, WOOD, 6, 4, shine=4, gloss=0.2) + corners


def _niche(x):
    return f"M{x - 56} 70V-36Q{x - 56} -68 {x} -68T{x + 56} -36V70Z"


def _selection():
    twinkles = sparkle(-38, -36, 12) + sparkle(40, -16, 9)
    return shape(_niche(0), "#FFD84A", 6, TERRACOTTA) + glow(0, 6, 54, WHITE) + twinkles


def _inside():
    niches = "".join(hollow(_niche(x), "#CBEFE2", 2, ink=WOOD_DARK) for x, _ in _COMPARTMENTS.values())
    return shape(centred_rect(_WIDTH - 3, _HEIGHT - 3, 6), GOLD, 3) + niches


def _lid():
    left = -_WIDTH / 2
    slats = line("".join(f"M{left} {y}h{_WIDTH}" for y in range(12, _HEIGHT, 12)), 1.8, DUNE)
    hem = fill(zigzag(left, _HEIGHT - 30, _WIDTH, 16, 26), TERRACOTTA) + fill(
        rect(left, _HEIGHT - 14, _WIDTH, 14), LAPIS
    )
    cords = both_sides(line(f"M250 0V{_HEIGHT}", 9, TURQUOISE))
    blind = shaded(rect(left, 0, _WIDTH, _HEIGHT, 4), "#F9E2A6", 0, 3, slats + cords + hem)
    return blind + place(winged_sun(outline=1.3), 0, 68, 2.3)


def _roll():
    return metal(centred_rect(_WIDTH + 8, 26, 13), outline=3.4, depth=3) + inlay_band(-286, -5, 572, 10)


def _button_sprites():
    yield Sprite("scales/button", round_button(SYMBOLS["chest"], TURQUOISE), BUTTON_BOX)
    for action, arrow in (("open", "up"), ("close", "down")):
        picture = place(SYMBOLS["chest"], 0, 12, 0.85) + place(SYMBOLS[arrow], 0, -16, 0.7)
        yield Sprite(f"scales/button_{action}", round_button(picture, TURQUOISE, selected=True), BUTTON_BOX)


def _strip():
    beads = "".join(circle((index - 4) * UNIT, 0, 5) for index in range(9))
    return plaque(1118, 90, PAPYRUS, 28) + fill(beads, DUNE)


def sprites():
    anchors = {"lid": (0, -_HEIGHT / 2), "button": (_WIDTH / 2 + 100, 10)}
    yield Sprite("scales/box", _box(), centred(_WIDTH + 68, _HEIGHT + 60), anchors)
    yield Sprite("scales/box_inside", _inside(), centred(_WIDTH, _HEIGHT), _COMPARTMENTS)
    yield Sprite("scales/box_selection", _selection(), centred(124, _HEIGHT))
    yield Sprite("scales/box_lid", _lid(), (-_WIDTH / 2 - 2, 0, _WIDTH + 4, _HEIGHT + 2))
    yield Sprite("scales/box_roll", _roll(), centred(_WIDTH + 14, 32))
    yield from _button_sprites()
    yield Sprite("scales/strip", _strip(), centred(10.44 * UNIT, 104))
