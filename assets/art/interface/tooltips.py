"""The scroll tooltip and the button tooltip. All pivots are in the middle.

- The scroll is a row of `ui/tooltip/tile`, 0.08 apart and 0.66 high, with a `ui/tooltip/roller` at each end. Eight
  tiles hold the badge (a keypad digit at scale 0.8); thirty also hold the two lines of the body.
- `ui/tooltip/dots` (with a `_selected` look) sits under the badge and shows that the scroll opens.
- `ui/tooltip/title` is the tag that rises from behind the scroll. It takes a white label, 2.9 wide at most.
- `ui/tooltip/button` lies behind a button's tooltip text, which may be 1.7 by 0.6.
"""

from interface.materials import drop_shadow, looks, papyrus
from kit.draw import fill, line, shaded
from kit.motifs import scroll_roll
from kit.palette import DUNE, GOLD, INK, LAPIS, PAPYRUS, TERRACOTTA
from kit.paths import centred_rect, circle
from kit.sprite import Sprite, centred

_HEIGHT = 68


def _tile():
    """Opaque, and wider than its pitch, so that no seam shows between neighbours."""
    edge = _HEIGHT / 2
    sheet = fill(centred_rect(20, _HEIGHT - 2), PAPYRUS)
    return sheet + line(f"M-10 {-edge}H10M-10 {edge}H10", 4, INK)


def sprites():
    yield Sprite("ui/tooltip/tile", _tile(), centred(13, _HEIGHT + 4))
    yield Sprite("ui/tooltip/roller", scroll_roll(_HEIGHT + 4, 10, 3), centred(24, 92))
    dots = "".join(circle(x, 0, 2.6) for x in (-9, 0, 9))
    for name, selected in looks("ui/tooltip/dots"):
        yield Sprite(name, fill(dots, TERRACOTTA if selected else DUNE), centred(28, 8))
    tag = shaded(centred_rect(340, 58, 18), LAPIS, (0, 5), 3, line(centred_rect(329, 47, 13), 2.4, GOLD))
    yield Sprite("ui/tooltip/title", tag, centred(344, 62))
    bubble = centred_rect(200, 78, 20)
    yield Sprite("ui/tooltip/button", drop_shadow(bubble, 5) + papyrus(bubble, 3), centred(208, 90))
