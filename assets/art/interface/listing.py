"""A lesson's listing: a little shrine with the lesson's icon in its window and three scarab lights in its step.

- `listing/normal` is 1.9 by 2.2, and `listing/large` is the hovered look. The pivot of both is the middle of the
  window, where the icon goes. Anchors: the lights `ls`, `ms` and `rs`, and `tooltip`, the middle of the cornice.
- `listing/scarab_small` and `listing/scarab_large` are the lit lights; the unlit ones are part of the shrine.
- `listing/select` blinks behind the normal shrine, on the same pivot.
- `listing/caption` is the name plate under a shrine, with room for 1.86 by 0.44 around its middle.
- Six by three shrines, 2.15 and 2.6 apart, fit a 4:3 screen.
"""

from interface.materials import INLAYS, beacon, drop_shadow, halo, hollow, metal
from kit.draw import both_sides, fill, line, linear, place, shaded, shape
from kit.motifs import glow, scarab, sparkle, winged_sun
from kit.palette import DUNE, GOLD, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE
from kit.paths import centred_rect, circle, ellipse, rect, symmetric
from kit.sprite import Sprite, centred

ENLARGEMENT = 1.12

_STONE = "#F7DDA4"
_BOX = (-114, -126, 228, 262)
_ANCHORS = {"ls": (-52, 98), "ms": (0, 98), "rs": (52, 98), "tooltip": (0, -96)}
_SILHOUETTE = symmetric("M0 -112L101 -112L101 -102L88 -80L92 74L101 76L101 121")


def _jamb():
    bands = ((-66, LAPIS), (-58, TERRACOTTA), (-50, TURQUOISE), (50, TURQUOISE), (58, TERRACOTTA), (66, LAPIS))
    return "".join(line(f"M70 {y}H96", 5.5, colour) for y, colour in bands) + line("M81 -38V38", 2.4, DUNE)


def _cornice(stone):
    leaves = "".join(
        line(f"M{x} -78Q{x} -94 {x * 1.14:.0f} -104", 7, INLAYS[abs(x) // 12 % len(INLAYS)]) for x in range(-84, 85, 12)
    )
    cavetto = shaded(symmetric("M0 -103L99 -103Q87 -94 87 -79"), stone, (5, 0), 3, leaves)
    mouldings = metal(rect(-102, -113, 204, 11, 4), GOLD, 3, 2) + metal(rect(-91, -82, 182, 9, 4.5), GOLD, 3, 2)
    return cavetto + mouldings + place(winged_sun(), 0, -98, 0.86)


def _socket(x, y):
    unlit = ellipse(x, y + 3, 10, 11) + circle(x, y - 8, 6.5)
    legs = line(f"M{x - 13} {y - 7}l26 18M{x + 13} {y - 7}l-26 18M{x - 14} {y + 2}h28", 2.4, "#4C74B4")
    return hollow(circle(x, y, 19), "#22437E", 2.2) + legs + fill(unlit, "#4C74B4")


def _shrine(stone):
    walls = shaded(symmetric("M0 -80L87 -80L92 78"), stone, (7, 0), 3.6, both_sides(_jamb()))
    opening = centred_rect(144, 144, 9)
    window = hollow(opening, PAPYRUS, 2.6, fill(opening, linear((0, "#FFFBEC"), (1, "#FCEBC0"))))
    step = metal(rect(-101, 74, 202, 47, 10), GOLD, 3.6, 3) + shape(rect(-93, 80, 186, 35, 7), LAPIS, 2)
    sockets = "".join(_socket(*_ANCHORS[light]) for light in ("ls", "ms", "rs"))
    return walls + window + _cornice(stone) + step + sockets


def _light():
    disc = shape(circle(0, 0, 20), "#FFFBDC", 2.4)
    return glow(0, 0, 34) + disc + place(scarab(GOLD, TURQUOISE, 2), 0, 1, 0.88) + sparkle(15, -15, 7)


def _enlarged(values):
    return tuple(value * ENLARGEMENT for value in values)


def sprites():
    shadow = drop_shadow(_SILHOUETTE, 8)
    yield Sprite("listing/normal", shadow + _shrine(_STONE), _BOX, _ANCHORS)
    lit = place(shadow + halo(_SILHOUETTE, 12) + _shrine("#FFEDB8"), scale=ENLARGEMENT)
    yield Sprite("listing/large", lit, _enlarged(_BOX), {name: _enlarged(point) for name, point in _ANCHORS.items()})
    yield Sprite("listing/scarab_small", _light(), centred(68))
    yield Sprite("listing/scarab_large", place(_light(), scale=ENLARGEMENT), centred(76))
    yield Sprite("listing/select", beacon(_SILHOUETTE), (-128, -138, 256, 286))
    plate = centred_rect(214, 56, 14)
    yield Sprite("listing/caption", drop_shadow(plate, 4) + shaded(plate, PAPYRUS, 0, 2.6), centred(222, 70))


def icon_sprites(name, drawing):
    """A lesson's picture for the window of the normal shrine, and for that of the large one."""
    yield Sprite(name, drawing, centred(140))
    yield Sprite(f"{name}_large", place(drawing, scale=ENLARGEMENT), _enlarged(centred(140)))
