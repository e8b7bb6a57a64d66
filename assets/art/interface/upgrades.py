"""The upgrades menu and the bell that announces it. Pivots are in the middle unless noted.

- `ui/upgrade/row` (11.2 by 0.98) lies behind a level's widgets; eight of them fit the menu 1.04 apart.
- `ui/upgrade/stage_<ruin, bronze, silver, gold, platinum>` is a niche 0.9 across for a miniature of the building,
  which stands on its `ground` anchor.
- `ui/upgrade/circle_complete` and `ui/upgrade/circle_open` mark a stage as reached or not.
- `ui/upgrade/bar` and the white, tintable `ui/upgrade/bar_fill` have their pivots at their left ends, so that they
  grow to the right. The fill starts at the bar's `fill` anchor. `ui/upgrade/success` is the sign of the success bar,
  and `ui/upgrade/golden_city` that of the bar which counts golden buildings.
- `ui/upgrade/buy` (with a `_selected` look) takes a `ui/upgrade/light` on each of its anchors `light1` to `light3`.
- The indicator is `ui/upgrade/bell_badge`. On its `hinge` anchor hang `ui/upgrade/bell_tongue` and, over that,
  `ui/upgrade/bell`; both swing about their pivots.
"""

from interface.buttons import GREEN
from interface.materials import drop_shadow, enamel, hollow, looks, metal, plaque
from interface.symbols import SYMBOLS, TICK
from kit.draw import fill, line, linear, place, shaded, shape
from kit.motifs import glow, scarab
from kit.palette import BRONZE, DUNE, GOLD, PAPYRUS_DARK, PLATINUM, SAND, SILVER, TERRACOTTA, WHITE, WOOD, darker
from kit.paths import centred_rect, circle, rect, symmetric
from kit.sprite import Sprite, centred

_STAGE_RIMS = {"ruin": "#B9A58A", "bronze": BRONZE, "silver": SILVER, "gold": GOLD, "platinum": PLATINUM}
_LIGHTS = {"light1": (24, 17), "light2": (24, 0), "light3": (24, -17)}
_CHEVRON = "M-12 6L0 -5L12 6"


def _niche(rim):
    window = centred_rect(84, 84, 12)
    view = fill(window, linear((0, "#A9E0F2"), (0.75, "#F0FAF0"))) + fill(rect(-44, 24, 88, 20), SAND)
    edge = darker(rim, 0.75)
    return shaded(centred_rect(96, 96, 17), rim, 3, 2.4, shine=3, ink=edge) + hollow(window, WHITE, 1.8, view, edge)


def _bar_sprites():
    trough = hollow(rect(-16, -17, 216, 34, 17), "#E8D0A0", 2.6, ink=WOOD)
    yield Sprite("ui/upgrade/bar", trough, (-18, -19, 220, 38), {"fill": (4.3, 0)})
    level = shaded(rect(0, -13, 191, 26, 13), WHITE, (0, 7), 0, tint="#505050", strength=0.2)
    yield Sprite("ui/upgrade/bar_fill", level, (0, -13, 191, 26))
    yield Sprite("ui/upgrade/success", place(scarab(), 0, 2, 0.72), centred(42))
    pyramid = shaded("M-21 16L0 -19L21 16Z", GOLD, (9, 0), 2.4) + fill(rect(-4, 5, 8, 11), WOOD)
    yield Sprite("ui/upgrade/golden_city", pyramid, centred(48))


def _buy_sprites():
    unlit = "".join(place(line(_CHEVRON, 7, darker(GREEN, 0.45)), x, y) for x, y in _LIGHTS.values())
    for name, selected in looks("ui/upgrade/buy"):
        drawing = plaque(116, 88, GREEN, 26, selected) + unlit + place(SYMBOLS["build"], -20, 2, 0.78)
        yield Sprite(name, drawing, centred(138, 110), _LIGHTS)
    yield Sprite("ui/upgrade/light", glow(0, 0, 24, opacity=0.7) + line(_CHEVRON, 7, "#FFFBC8"), centred(48))


def _bell_sprites():
    disc = circle(0, 0, 29)
    yield Sprite(
        "ui/upgrade/bell_badge", drop_shadow(disc, 4) + enamel(disc, TERRACOTTA), centred(70), {"hinge": (0, -19)}
    )
    skirt = symmetric("M0 1C11 1 13 10 13 17Q13 24 18 28Q19 32 14 32")
    yield Sprite("ui/upgrade/bell", shape(circle(0, 0, 4), GOLD, 2.2) + metal(skirt, GOLD, 2.6, 3), (-22, -7, 44, 42))
    yield Sprite("ui/upgrade/bell_tongue", line("M0 10V32", 3) + shape(circle(0, 35, 5), GOLD, 2.4), (-8, -2, 16, 46))


def sprites():
    yield Sprite("ui/upgrade/row", fill(centred_rect(1210, 106, 22), PAPYRUS_DARK, 0.45), centred(1212, 108))
    for stage, rim in _STAGE_RIMS.items():
        yield Sprite(f"ui/upgrade/stage_{stage}", _niche(rim), centred(100), {"ground": (0, 35)})
    ring = circle(0, 0, 20)
    reached = shaded(ring, GREEN, 3, 2.6, ink=darker(GREEN, 0.7)) + place(line(TICK, 11, WHITE), scale=0.5)
    yield Sprite("ui/upgrade/circle_complete", reached, centred(44))
    yield Sprite("ui/upgrade/circle_open", hollow(ring, "#F3E0B4", 2.6, ink=DUNE), centred(44))
    yield from _bar_sprites()
    yield from _buy_sprites()
    yield from _bell_sprites()
