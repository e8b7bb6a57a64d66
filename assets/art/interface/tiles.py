"""The tiles of the puzzle grid. Every sprite but the beetle is placed on the tile's own pivot.

- `ui/tile/bronze`, `silver` and `gold` are 1.2 across, with room for a number at `label`; `ui/tile/walkme` has a
  `_selected` look and leaves the same room for its question mark.
- `ui/tile/case` hangs on the tile's lower edge; a `ui/tile/beetle` sits on each of its anchors `left`, `middle` and
  `right`.
- `ui/tile/frame` and `ui/tile/frame_with_case` blink behind the suggested tile.
"""

from interface.materials import beacon, drop_shadow, gem, hollow, looks, metal
from kit.draw import both_sides, fill, place, shape
from kit.motifs import scarab, sparkle, winged_sun
from kit.palette import BRONZE, GOLD, LAPIS, SILVER, TURQUOISE, WOOD_DARK, brighter, darker
from kit.paths import ellipse, rect
from kit.sprite import Sprite, centred

_BOX = centred(136)
_OUTLINE = rect(-63, -62, 126, 122, 20)
_CASE = rect(-59, 29, 118, 42, 19)
_SOCKETS = {"left": (-36, 50), "middle": (0, 50), "right": (36, 50)}
_ANCHORS = {"label": (0, -7)}


def _slab(colour, field_colour):
    side = rect(-63, -54, 126, 114, 20)
    top = metal(rect(-63, -62, 126, 114, 20), colour, 3.6)
    field = hollow(rect(-50, -49, 100, 88, 11), field_colour, 2.2, ink=darker(colour, 0.65))
    return drop_shadow(side, 5) + shape(side, darker(colour, 0.5), 3.6) + top + field


def _ornaments():
    """What tells the three metals apart without colour."""
    rivets = both_sides(gem(49, -48, 6, LAPIS) + gem(49, 38, 6, LAPIS))
    crest = place(winged_sun(outline=2.6), 0, -52, 0.72) + both_sides(gem(49, 38, 6, TURQUOISE))
    return {
        "bronze": (BRONZE, "#F8CD98", sparkle(-50, -50, 10)),
        "silver": (SILVER, "#EDF3FB", rivets),
        "gold": (GOLD, "#FFEC9E", crest),
    }


def _case():
    sockets = "".join(ellipse(x, y + 1, 12, 13) for x, y in _SOCKETS.values())
    return shape(_CASE, "#FFEFC4", 3) + fill(sockets, WOOD_DARK, 0.22)


def sprites():
    for name, (colour, field_colour, ornament) in _ornaments().items():
        yield Sprite(f"ui/tile/{name}", _slab(colour, field_colour) + ornament, _BOX, _ANCHORS)
    stars = sparkle(-47, -46, 14, GOLD, 2) + sparkle(48, 36, 11, GOLD, 2)
    for name, selected in looks("ui/tile/walkme"):
        slab = _slab(brighter(TURQUOISE) if selected else TURQUOISE, "#D2F6EE")
        yield Sprite(name, slab + stars, _BOX, _ANCHORS)
    yield Sprite("ui/tile/case", _case(), (-62, 26, 124, 48), _SOCKETS)
    yield Sprite("ui/tile/beetle", place(scarab(), 0, 1, 0.8), centred(40, 48))
    yield Sprite("ui/tile/frame", beacon(_OUTLINE), centred(176))
    yield Sprite("ui/tile/frame_with_case", beacon(_OUTLINE + _CASE), (-88, -88, 176, 184))
