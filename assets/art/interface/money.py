"""Coins and the wallet. All pivots are in the middle.

- `ui/coin/bronze`, `silver` and `gold` are 0.7 across, and each has an emblem of its own.
- `ui/wallet/panel` opens to the left of `ui/button/wallet`. Its coins are painted on; the counters are centred on its
  anchors `bronze`, `silver` and `gold`, with room for 0.95 each. Its right end is bare, for the upgrade button.
- `ui/wallet/badge` is the reward badge, drawn to be shown at half size. A coin at scale 1.7 goes on its anchor `coin`
  and the amount on `amount`, with room for 1.6.
"""

from interface.materials import drop_shadow, metal, papyrus, plaque
from kit.draw import fill, line, place, shape, tube
from kit.motifs import HIEROGLYPHS, lotus, sparkle
from kit.palette import BRONZE, GOLD, PAPYRUS, SILVER, darker, lighter
from kit.paths import centred_rect, circle, star
from kit.sprite import Sprite, centred

METALS = {"bronze": BRONZE, "silver": SILVER, "gold": GOLD}


def _emblem(name, relief, edge):
    if name == "bronze":
        return place(lotus(relief, relief, 2.2, edge), 0, 14, 0.92)
    if name == "silver":
        return tube(HIEROGLYPHS["ankh"], relief, 4.6, 2, edge)
    return shape(star(0, 0, 23, 14, 12), relief, 2, edge) + shape(circle(0, 0, 10), relief, 2, edge)


def coin(name, outline=3.4):
    """72 across, around the origin."""
    colour = METALS[name]
    edge = darker(colour, 0.6)
    thickness = shape(circle(2, 3, 36), darker(colour, 0.45), outline)
    field = fill(circle(0, 0, 27), darker(colour, 0.16)) + line(circle(0, 0, 27), 2, edge)
    face = metal(circle(0, 0, 36), colour, outline) + field + _emblem(name, lighter(colour, 0.65), edge)
    return thickness + face + sparkle(-22, -22, 9)


def _panel():
    slots = {name: -234 + 170 * index for index, name in enumerate(METALS)}
    coins = "".join(place(coin(name), x - 52, -1, 0.72) for name, x in slots.items())
    anchors = {name: (x + 28, 0) for name, x in slots.items()}
    return Sprite("ui/wallet/panel", plaque(668, 88, PAPYRUS) + coins, centred(678, 104), anchors)


def _badge():
    pill = centred_rect(290, 104, 52)
    anchors = {"coin": (-104, 0), "amount": (46, 0)}
    return Sprite("ui/wallet/badge", drop_shadow(pill, 10) + papyrus(pill, 7), centred(306, 128), anchors)


def sprites():
    for name in METALS:
        yield Sprite(f"ui/coin/{name}", coin(name), centred(84))
    yield _panel()
    yield _badge()
