"""Round and wide buttons. All pivots are in the middle, and every button has a `<name>_selected` look of equal size.

- `ui/button/<symbol>`, for each name in `symbols.SYMBOLS`, is a disc 1.04 across. `ui/button/shadow` goes under it,
  `ui/button/off` over it (a switch that is off) and `ui/button/ring` around it (the chosen one of several).
- `ui/wide/<colour>_<length>` carries a label: `plain` (label in the text colour), or `green`, `blue`, `red` (white
  label); `short`, `medium` and `long` are 2.4, 3.8 and 5.8 wide and 0.85 high. A `ui/symbol/` at scale 0.7 fits on
  the `symbol` anchor. These have their own shadow.
- `ui/wide/next` and `ui/wide/previous` turn a menu's page. They take a white label at `label`, with room for 1.8, and
  lie on `ui/wide/next_shadow` and `ui/wide/previous_shadow`.
"""

from interface.materials import enamel, halo, looks, metal, plaque
from interface.symbols import SYMBOLS
from kit.draw import fill, line, place, tube
from kit.motifs import ground_shadow, sparkle
from kit.palette import GOLD, INK, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE, VIOLET, WHITE, brighter
from kit.paths import arc, circle
from kit.sprite import Sprite, centred

GREEN = "#4FA83E"
BUTTON_BOX = centred(132)

_RIM, _FACE = circle(0, 0, 56), circle(0, 0, 45)
_FACE_COLOURS = {
    TERRACOTTA: ("back", "close", "logout", "delete"),
    GREEN: ("forward", "continue", "ok", "upgrade", "login", "skip"),
    LAPIS: ("hint", "wallet", "city", "settings", "language", "privacy", "star", "chest", "user"),
    VIOLET: ("help", "build"),
}
_WIDE_COLOURS = {"plain": PAPYRUS, "green": "#3F9A38", "blue": LAPIS, "red": "#D4532F"}
_WIDE_LENGTHS = {"short": 260, "medium": 410, "long": 626}
_WIDE_HEIGHT = 92


def round_button(picture, colour, selected=False):
    rim = metal(_RIM, brighter(GOLD) if selected else GOLD)
    gleam = line(arc(0, 0, 37.5, -70, -20), 5, WHITE, 0.45)
    face = enamel(_FACE, brighter(colour) if selected else colour, inside=gleam)
    if not selected:
        return rim + face + picture
    return halo(_RIM) + rim + face + place(picture, scale=1.08) + sparkle(38, -39, 14, outline=2)


def _face_colour(symbol):
    return next((colour for colour, symbols in _FACE_COLOURS.items() if symbol in symbols), TURQUOISE)


def _round_sprites():
    for symbol, picture in SYMBOLS.items():
        for name, selected in looks(f"ui/button/{symbol}"):
            yield Sprite(name, round_button(picture, _face_colour(symbol), selected), BUTTON_BOX)
    yield Sprite("ui/button/shadow", ground_shadow(4, 9, 66, 64), centred(148))
    crossed_out = fill(_FACE, "#B8B2A8", 0.5) + tube("M-30 30L30 -30", TERRACOTTA, 7)
    yield Sprite("ui/button/off", crossed_out, BUTTON_BOX)
    yield Sprite("ui/button/ring", tube(circle(0, 0, 63), GREEN, 8), centred(144))


def _wide_sprites():
    for colour_name, colour in _WIDE_COLOURS.items():
        for length, width in _WIDE_LENGTHS.items():
            for name, selected in looks(f"ui/wide/{colour_name}_{length}"):
                drawing = plaque(width, _WIDE_HEIGHT, colour, selected=selected)
                yield Sprite(name, drawing, centred(width + 22, _WIDE_HEIGHT + 22), {"symbol": (52 - width / 2, 0)})


def _signpost(direction, inset=0):
    tail, shoulder, tip = (direction * x for x in (inset - 140, 104 - inset * 0.4, 146 - inset * 1.3))
    y, bend = 43 - inset, direction * (18 - inset)
    point = f"M{tail + bend} {-y}H{shoulder}L{tip} 0L{shoulder} {y}H{tail + bend}"
    return f"{point}Q{tail} {y} {tail} 25V-25Q{tail} {-y} {tail + bend} {-y}Z"


def _page_turn_sprites():
    box = centred(316, 110)
    for symbol, direction in (("next", 1), ("previous", -1)):
        rim = _signpost(direction)
        arrow = place(SYMBOLS[symbol], direction * 98, 0, 0.68)
        for name, selected in looks(f"ui/wide/{symbol}"):
            face = enamel(_signpost(direction, 9), brighter(LAPIS) if selected else LAPIS, 2.6)
            drawing = (halo(rim) if selected else "") + metal(rim, depth=3) + face + arrow
            yield Sprite(name, drawing, box, {"label": (-direction * 24, 0)})
        yield Sprite(f"ui/wide/{symbol}_shadow", place(fill(rim, INK, 0.22), 3, 8), box)


def sprites():
    yield from _round_sprites()
    yield from _wide_sprites()
    yield from _page_turn_sprites()
