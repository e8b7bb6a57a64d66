"""The game's knight: on the window icon and in the loading spinner. All pivots are in the middle.

- `ui/icon` is the window's icon, 256 px square.
- `ui/spinner/knight` is white, to be tinted. It hops over `ui/spinner/board`, whose anchors `hop0` to `hop7` are a
  closed tour of knight's moves.
- `ui/spinner/ring` turns while a form waits for its answer.
"""

from interface.materials import drop_shadow, gem, metal
from kit.draw import clip, fill, line, linear, place, shaded, shape, tube
from kit.motifs import glow
from kit.palette import DUNE, GOLD, INK, IVORY, LAPIS, SAND, SKY, TERRACOTTA, TURQUOISE, WHITE, WOOD, mix
from kit.paths import centred_rect, circle, ellipse, polar, rect
from kit.sprite import Sprite, centred

_HEAD = (
    "M-26 40C-28 22 -8 14 -5 0C-12 5 -19 5 -25 11C-35 18 -51 9 -48 -4C-43 -17 -34 -26 -27 -38Q-21 -47 -11 -49"
    "L-9 -65Q3 -61 7 -50C32 -45 40 -10 31 40Z"
)
_MANE = "M0 -54Q14 -66 24 -53Q40 -54 41 -37Q54 -31 48 -15Q57 -4 48 7Q53 20 43 27Q44 38 30 40L0 0Z"
_SQUARE = 76
_TOUR = ((-1, -1), (1, 0), (-1, 1), (0, -1), (1, 1), (-1, 0), (1, -1), (0, 1))


def knight(coat=IVORY, mane=LAPIS, trim=GOLD, harness=TERRACOTTA, outline=3):
    """Looks to the left. 110 wide and 126 tall, around the origin."""
    stripes = line("M10 -30L32 -58M14 -22L54 -28M14 -4L56 4M14 14L50 32", 9, trim)
    collar = line("M-30 22Q4 36 40 16", 17) + line("M-30 22Q4 36 40 16", 13, trim)
    bridle = tube("M-37 -24Q-25 -12 -23 12M-28 -9Q-2 -10 12 -48", harness, 3.6, 1.3)
    eye = shape(ellipse(-16, -28, 6.5, 7.5), WHITE, 1.8) + fill(ellipse(-17.5, -27.5, 4.4, 5.4), INK)
    face = eye + fill(circle(-19, -30, 1.8), WHITE) + fill(ellipse(-41, -4, 2, 2.8), INK)
    smile = line("M-42 8Q-35 9 -31 3M-5 0Q4 -3 7 -12M-5 -57L-3 -49", outline * 0.65)
    base = shaded(rect(-31, 38, 67, 10, 5), trim, 2, outline) + shaded(rect(-38, 47, 81, 13, 6), coat, 4, outline)
    head = shaded(_HEAD, coat, 6, outline, collar + bridle) + face + smile
    return shaded(_MANE, mane, 3, outline, stripes) + head + base


def _icon():
    plate, window = centred_rect(244, 244, 54), centred_rect(218, 218, 42)
    pyramid = fill("M20 70L76 -6L140 70Z", GOLD) + fill("M76 -6L96 70H140Z", DUNE)
    view = glow(-10, -10, 130) + pyramid + fill("M-110 62Q-40 40 20 62T110 60V110H-110Z", SAND)
    scene = fill(window, linear((0, LAPIS), (0.7, SKY))) + clip(window, view) + line(window, 4)
    return metal(plate, outline=7) + scene + place(knight(outline=3.6) + gem(3, 28, 4.5, outline=1.6), -4, 5, 1.56)


def _spinner_board():
    side = 3 * _SQUARE
    rim = centred_rect(side + 30, side + 30, 24)
    dark = "".join(rect((x - 0.5) * _SQUARE, (y - 0.5) * _SQUARE, _SQUARE, _SQUARE) for x, y in _TOUR if (x + y) % 2)
    squares = shaded(centred_rect(side, side, 10), "#F3D79C", 0, 3, fill(dark, "#D29A5E"))
    return drop_shadow(rim, 8) + metal(rim, WOOD) + line(centred_rect(side + 8, side + 8, 13), 4, GOLD) + squares


def _ring():
    beads = range(10)
    return "".join(shape(circle(*polar(32, i * 36), 3.5 + i * 0.55), mix(GOLD, TURQUOISE, i / 9), 2) for i in beads)


def sprites():
    yield Sprite("ui/icon", _icon(), centred(256))
    yield Sprite("ui/spinner/knight", place(knight(WHITE, WHITE, WHITE, WHITE, 4), scale=0.56), centred(76))
    hops = {f"hop{index}": (x * _SQUARE, y * _SQUARE) for index, (x, y) in enumerate(_TOUR)}
    yield Sprite("ui/spinner/board", _spinner_board(), centred(280), hops)
    yield Sprite("ui/spinner/ring", _ring(), centred(88))
