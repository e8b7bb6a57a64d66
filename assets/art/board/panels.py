"""The panels of the board scene. Pivots are in the middle.

Balance strip: `board/balance/wooden` and `board/balance/metal` (8.02 wide), one for each frame, fit under the board at
y = -4.72 and hold four `term` plates (1.78 wide), which are dark so that pure green and red numbers read well. `equals`
and `total` go to the anchors of those names, on the block at its right end.

Promotion: `board/promotion/palette` has the anchors `Q`, `R`, `B` and `N` for the pivots of pieces at scale 1.4.

Banners: `board/banner/instruction` has room for two lines 6.4 wide at `side_line` and `text_line` (or one at `text`),
and for a king at scale 0.7 at `icon`; it is out of sight at y = 5.7. `board/banner/tab` is the button that brings it
back, and hangs from the top of the view by its pivot. `board/banner/success` takes a line 5 wide at `text`, and so
does `board/banner/draw`, the same ribbon in calmer colours and without stars. `board/banner/try_again` is a friendly
sign to stand at `icon` beside the failure text.
"""

import random

from board.frames import METAL_EDGE, METAL_SHEEN
from board.marks import gold_star
from kit.draw import both_sides, fill, line, place, shaded, shape, tube
from kit.lettering import lettering
from kit.motifs import glow, lotus, scarab, scroll, sparkle, winged_sun
from kit.palette import DUNE, GOLD, INK, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, WOOD_DARK, darker
from kit.paths import arc, centred_rect, circle, rect, zigzag
from kit.sprite import Sprite, centred

_SLATE = "#2B2748"
_WOOD_FACE = "#9A5A2C"
_NICHES = {"Q": -270, "R": -90, "B": 90, "N": 270}


def _wooden_rail():
    """The wooden frame's wood, with a knob at the left end and a block at the right that carries the sum."""
    chance = random.Random(5)
    grain = "".join(
        f"M{chance.randint(-420, 330)} {chance.choice((-15, -6, 9, 17))}h{chance.randint(40, 90)}" for _ in range(9)
    )
    knob = shaded(rect(-470, -24, 56, 48, 16), GOLD, 4, 3.5, shine=3)
    knob += shaded(circle(-449, 0, 10), TURQUOISE, 3, 2.5, shine=2)
    block = shaded(rect(418, -30, 196, 60, 22), _WOOD_FACE, (3, 5), 3.5, shine=3, gloss=0.25)
    block += line(rect(428, -21, 176, 42, 15), 2.5, GOLD)
    rail = shaded(centred_rect(866, 54, 16), _WOOD_FACE, (3, 4), 3.5, line(grain, 2, WOOD_DARK, 0.4), 3, gloss=0.25)
    return knob + block + rail + line(centred_rect(848, 38, 10), 2.5, GOLD, 0.8)


def _metal_rail():
    """The metal frame's polished sheet, with the same knob and block, inlaid with lapis where the wood has gold."""
    knob = shaded(rect(-470, -24, 56, 48, 16), LAPIS, 4, 3.5, shine=3, gloss=0.3)
    knob += shaded(circle(-449, 0, 10), GOLD, 3, 2.5, shine=2)
    block = shape(rect(418, -30, 196, 60, 22), METAL_SHEEN, 3.5, METAL_EDGE)
    block += line(rect(428, -21, 176, 42, 15), 2.5, LAPIS)
    rail = shape(centred_rect(866, 54, 16), METAL_SHEEN, 3.5, METAL_EDGE)
    return knob + block + rail + line(centred_rect(848, 38, 10), 2.5, LAPIS, 0.8)


def _balance_sprites():
    total = shape(centred_rect(116, 54, 18), GOLD, 3.5) + shape(centred_rect(104, 42, 13), _SLATE, 2)
    equals = lettering("=", 0, 16, 33, PAPYRUS, 2.6, 3)
    anchors = {"equals": (460, 0), "total": (546, 0)}
    for material, rail in (("wooden", _wooden_rail), ("metal", _metal_rail)):
        yield Sprite(f"board/balance/{material}", rail(), (-474, -32, 1092, 64), anchors)
    yield Sprite("board/balance/term", shape(centred_rect(189, 41, 12), _SLATE, 2.4, GOLD), centred(193, 45))
    yield Sprite("board/balance/equals", equals, centred(44))
    yield Sprite("board/balance/total", total, centred(122, 60))


def _niche():
    opening = "M-78 104V-34a78 72 0 0 1 156 0V104Z"
    alcove = shaded(opening, "#8FD3CB", (-8, -9), 3.5, glow(0, 10, 96, WHITE, 0.7))
    return line(opening, 14, GOLD) + alcove + shaded(rect(-84, 94, 168, 18, 6), GOLD, (2, 5), 3)


def _palette():
    wall = fill(rect(-372, -130, 766, 300, 26), INK, 0.3) + shaded(rect(-384, -140, 768, 290, 18), "#F5D08E", 8, 4)
    flutes = line("".join(f"M{x} -190V-130" for x in range(-396, 400, 36)), 13, LAPIS)
    flutes += line("".join(f"M{x} -190V-130" for x in range(-378, 400, 36)), 13, TURQUOISE)
    cornice = shaded("M-384 -134Q-386 -168 -406 -180V-192H406V-180Q386 -168 384 -134Z", PAPYRUS, (6, 0), 4, flutes)
    lintel = shaded(rect(-410, -198, 820, 18, 7), GOLD, (3, 5), 4) + shaded(
        rect(-392, -142, 784, 14, 7), GOLD, (3, 4), 3.5
    )
    step = shaded(rect(-400, 130, 800, 30, 10), TERRACOTTA, (3, 4), 4, fill(zigzag(-400, 138, 800, 16, 22), PAPYRUS))
    niches = "".join(place(_niche(), x, 4) for x in _NICHES.values())
    return wall + niches + cornice + lintel + step + place(winged_sun(outline=1.7), 0, -178, 2)


def _tab():
    ribbon = shaded(
        "M-44 -8H44V62L0 88L-44 62Z",
        PAPYRUS,
        5,
        4,
        line("M-35 -8V57L0 77L35 57V-8", 2.5, TERRACOTTA),
        tint=DUNE,
        strength=0.4,
    )
    return fill("M-38 -8H50V67L6 94L-38 67Z", INK, 0.22) + ribbon + lettering("?", 0, 54, 40, weight=3)


def _ribbon(colour):
    tail = shaded("M284 -20H420L388 35L420 90H284Z", colour, (0, 10), 4, line("M284 -6H412M284 76H412", 4, GOLD))
    fold = shape("M284 90L324 62H284Z", darker(colour, 0.7), 3)
    trim = line(centred_rect(632, 104, 14), 4, GOLD)
    plate = fill(rect(-324, -56, 664, 132, 24), INK, 0.2) + shaded(
        centred_rect(660, 132, 22), PAPYRUS, (0, 8), 4, trim, tint=DUNE, strength=0.4
    )
    leaves = both_sides(place(lotus(TURQUOISE, WHITE, 2), 168, -62, 1.5, 32))
    return both_sides(tail + fold) + leaves + plate


def _success():
    stars = both_sides(place(gold_star(40, 4), 104, -86, angle=16)) + place(gold_star(58, 4), 0, -104)
    glints = both_sides(
        sparkle(250, -100, 16, WHITE, 2) + sparkle(66, -150, 11, WHITE, 2) + sparkle(362, -66, 11, GOLD, 2)
    )
    return glow(0, -70, 120) + _ribbon(TERRACOTTA) + stars + glints


def _try_again():
    turn = tube(arc(0, 0, 34, -50, 250), TURQUOISE, 7, 2.6) + place(
        shape("M-11 5L0 -12L11 5Z", TURQUOISE, 2.6), -33, 8, angle=-14
    )
    return shape(circle(0, 0, 30), WHITE, 0) + turn + place(scarab(), 0, 2, 0.92)


def sprites():
    yield from _balance_sprites()
    yield Sprite("board/promotion/palette", _palette(), centred(830, 440), {tag: (x, 32) for tag, x in _NICHES.items()})
    lines = {"side_line": (40, -27), "text_line": (40, 22), "text": (40, 0), "icon": (-366, 2)}
    yield Sprite("board/banner/instruction", scroll(880, 112, roll_radius=18), centred(926, 148), lines)
    yield Sprite("board/banner/tab", _tab(), (-52, 0, 104, 98))
    yield Sprite("board/banner/success", _success(), centred(850, 384), {"text": (0, 4)})
    yield Sprite("board/banner/draw", _ribbon(LAPIS), centred(850, 384), {"text": (0, 4)})
    yield Sprite("board/banner/try_again", _try_again(), centred(96))
