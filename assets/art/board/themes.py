"""A card for each theme choice on the settings page, 1.4 across with the pivot in the middle.

They are `board/theme/` and then `background_columns`, `background_archs`, `frame_wooden`, `frame_metal`,
`squares_light`, `squares_dark`, `pieces_classic`, `pieces_egypt` or `pieces_torso`. `board/theme/selected` goes over
the chosen card.
"""

from board.backgrounds import BACKGROUNDS
from board.frames import FRAMES
from board.squares import SETS, square
from kit.draw import clip, fill, line, place, radial, shaded
from kit.palette import GO, GOLD, INK, PAPYRUS, WHITE
from kit.paths import centred_rect, circle
from kit.sprite import UNIT, Sprite, centred
from pieces import busts, classic, figures

_WINDOW = centred_rect(128, 128, 14)
_BOX = centred(160)


def _card(name, picture):
    mount = place(fill(centred_rect(146, 146, 22), INK, 0.22), 3, 5) + shaded(centred_rect(146, 146, 22), PAPYRUS, 3, 4)
    return Sprite(f"board/theme/{name}", mount + clip(_WINDOW, picture) + line(_WINDOW, 2.6), _BOX)


def _chequers(look, count):
    """`count` by `count` squares around the origin, with a dark one at the lower left."""
    offset = (count - 1) / 2
    return "".join(
        place(square(look.light if (x + y) % 2 else look.dark, look.pattern), (x - offset) * UNIT, (offset - y) * UNIT)
        for x in range(count)
        for y in range(count)
    )


def _frame_corner(frame):
    corner = frame() + place(_chequers(SETS["light"], 4), -2 * UNIT, 2 * UNIT)
    return place(corner, 168, -168, 0.48)


def _pair(piece):
    stage = fill(_WINDOW, radial((0, "#E4F6EC"), (1, "#9AD8CE")))
    return stage + place(piece("n", False), 27, 48, 0.8) + place(piece("k", True), -25, 55, 0.9)


def _selected():
    tick = shaded(circle(0, 0, 21), GO, 3, 3.5, shine=2.5) + line("M-9 1L-3 8L10 -7", 6, WHITE)
    rim = centred_rect(141, 141, 20)
    return line(rim, 17) + line(rim, 10, GOLD) + place(tick, 56, 56)


def sprites():
    for name, hall in BACKGROUNDS.items():
        yield _card(f"background_{name}", place(hall(), -118, 8, 0.145))
    for name, frame in FRAMES.items():
        yield _card(f"frame_{name}", _frame_corner(frame))
    for name, look in SETS.items():
        yield _card(f"squares_{name}", place(_chequers(look, 3), scale=0.4))
    for name, piece in (("classic", classic.piece), ("egypt", figures.figure), ("torso", busts.bust)):
        yield _card(f"pieces_{name}", _pair(piece))
    yield Sprite("board/theme/selected", _selected(), _BOX)
