"""The two square sets, `board/squares/light/` (sandstone) and `board/squares/dark/` (glazed tile).

Each has `light`, `dark`, `light_highlighted` and `dark_highlighted`: 1 by 1, with the pivot in the middle. A highlight
lies over its square, and its rounded corners let it grow without hiding the neighbours.
"""

from typing import NamedTuple

from kit.draw import fill, line, radial, shape
from kit.palette import GO, WHITE, darker, lighter, mix
from kit.paths import centred_rect, circle, polygon
from kit.sprite import UNIT, Sprite, centred

_GRAIN = "M-40 -30h30M-22 -23h26M8 4h32M-38 27h22M-6 34h34"
_LOZENGE = polygon([(0, -40), (40, 0), (0, 40), (-40, 0)]) + circle(0, 0, 14)


class SquareSet(NamedTuple):
    light: str
    dark: str
    highlight: str
    pattern: str


SETS = {
    "light": SquareSet("#FBE7B8", "#D29A5E", GO, _GRAIN),
    "dark": SquareSet("#CBE0D4", "#5C9CA8", "#FFC21F", _LOZENGE),
}


def square(colour, pattern):
    face = fill(centred_rect(UNIT, UNIT), colour) + line(pattern, 2, darker(colour, 0.7), 0.09)
    return face + line("M-52 51V-52H51", 2.5, WHITE, 0.22) + line("M-51 53H53V-51", 2, darker(colour, 0.7), 0.16)


def _highlight(colour, edge, paleness):
    light = radial((0, lighter(edge, paleness + 0.22)), (1, mix(lighter(edge, paleness), colour, 0.12)))
    tile = shape(centred_rect(99, 99, 14), light, 6, edge)
    return (
        tile
        + line(centred_rect(105, 105, 17), 1.6, darker(edge, 0.5))
        + line("M-40 -20V-33Q-40 -40 -33 -40H-20", 3, WHITE, 0.7)
    )


def sprites():
    for name, look in SETS.items():
        for shade, colour, paleness in (("light", look.light, 0.56), ("dark", look.dark, 0.36)):
            prefix = f"board/squares/{name}/{shade}"
            yield Sprite(prefix, square(colour, look.pattern), centred(UNIT))
            yield Sprite(f"{prefix}_highlighted", _highlight(colour, look.highlight, paleness), centred(UNIT))
