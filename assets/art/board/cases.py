"""The capture cases: two cabinets that slide out sideways from behind the frame.

`board/case/for_white` and `board/case/for_black` are lined to show off the pieces of that side, and either serves on
the left or the right. A case is open at x = ±5.12 and shut at x = ±3.72, where only its handle shows. Its anchors:

    queen, rooks, bishops, knights, pawns    the pivot of a piece at scale 0.72
    queen_count ... pawns_count              the middle of `board/case/count_0` to `count_10` (0 is a faint dot)
    handle_left, handle_right                the pivot of the handle of that name, which goes behind the case

`board/case/select` shares the case's pivot and goes behind it. A handle's `arrow` anchor takes `board/case/arrow_left`
or `arrow_right`, which covers the knob.
"""

from kit.draw import fill, line, place, shaded, shape
from kit.lettering import lettering
from kit.motifs import lotus, winged_sun
from kit.palette import DUNE, GOLD, INK, LAPIS, PAPYRUS, TURQUOISE
from kit.paths import circle, rect
from kit.sprite import Sprite, centred

_SLOTS = ("queen", "rooks", "bishops", "knights", "pawns")
_SHELF_PITCH = 98
_FIRST_SHELF = -142
_LARGEST_COUNT = 10
_BOX = centred(190, 620)
_TIMBER = "#B9743A"


def _shelves():
    return [_FIRST_SHELF + index * _SHELF_PITCH for index in range(len(_SLOTS))]


def _cabinet(lining):
    body = fill(rect(-64, -250, 148, 540, 16), INK, 0.25) + shaded(
        rect(-73, -262, 146, 536, 12), "#8A4C24", 5, 4, shine=5, gloss=0.2
    )
    body += shaded(rect(-62, -242, 124, 500, 8), lining, (-7, -9), 3)
    for y in _shelves():
        body += fill(rect(-61, y + 8, 122, 8), INK, 0.14) + shaded(rect(-65, y - 2, 130, 11, 3), "#D79A56", (0, 4), 2.6)
    cornice = shaded("M-70 -246Q-70 -272 -75 -282V-292H75V-282Q70 -272 70 -246Z", _TIMBER, 5, 4, shine=4, gloss=0.25)
    return body + cornice + place(winged_sun(), 0, -267, 0.94) + shaded(rect(-75, 260, 150, 22, 8), _TIMBER, 4, 4)


def _anchors():
    anchors = {"handle_left": (-73, 0), "handle_right": (73, 0)}
    for slot, y in zip(_SLOTS, _shelves()):
        anchors[slot] = (-19, y - 36)
        anchors[f"{slot}_count"] = (39, y - 26)
    return anchors


def _select():
    return "".join(
        line(rect(-73, -290, 146, 570, 12), width, "#FFF08A", opacity)
        for width, opacity in ((36, 0.3), (26, 0.5), (16, 1))
    )


def _handle(side):
    """The tab on the `side` (-1 or 1) of a case, with its root on the origin."""
    root, neck, middle = -10 * side, 14 * side, 44 * side
    tab = f"M{root} -58Q{neck} -46 {middle} -46A46 46 0 0 {int(side > 0)} {middle} 46Q{neck} 46 {root} 58Z"
    knob = shaded(circle(0, 0, 35), GOLD, 3, 3, shine=3) + shaded(circle(0, 0, 27), LAPIS, -3, 2.4)
    return shaded(tab, _TIMBER, 5, 4, shine=4, gloss=0.25) + place(
        knob + place(lotus(TURQUOISE, PAPYRUS), 0, 13, 0.88), middle
    )


def _arrow(side):
    pointer = shape("M20 0L0 -18V-8H-17V8H0V18Z", PAPYRUS, 2.8)
    return shaded(circle(0, 0, 27), TURQUOISE, 3, 2.4) + place(pointer, mirror=side < 0)


def _count(value):
    if not value:
        return fill(circle(0, 0, 4), INK, 0.18)
    plate = shaded(circle(0, 0, 18), PAPYRUS, 2.5, 2.4, tint=DUNE, strength=0.4)
    height = 21 if value < 10 else 16
    return plate + lettering(str(value), 0, height / 2, height, weight=3)


def sprites():
    yield Sprite("board/case/for_white", _cabinet("#3A9AA0"), _BOX, _anchors())
    yield Sprite("board/case/for_black", _cabinet("#CDEBDA"), _BOX, _anchors())
    yield Sprite("board/case/select", _select(), _BOX)
    for name, side in (("left", -1), ("right", 1)):
        yield Sprite(
            f"board/case/handle_{name}", _handle(side), (40 * side - 54, -62, 108, 124), {"arrow": (44 * side, 0)}
        )
        yield Sprite(f"board/case/arrow_{name}", _arrow(side), centred(60))
    for value in range(_LARGEST_COUNT + 1):
        yield Sprite(f"board/case/count_{value}", _count(value), centred(42))
