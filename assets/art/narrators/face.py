"""The moving parts of a face."""

from typing import NamedTuple

from kit.draw import both_sides, clip, fill, line, place
from kit.palette import INK, WHITE
from kit.paths import circle, ellipse

_SPOKEN = {
    "open": "M-28 -5Q0 4 28 -5Q25 27 0 27Q-25 27 -28 -5Z",
    "a": "M-22 -3Q0 1 22 -3Q22 26 0 26Q-22 26 -22 -3Z",
    "e": "M-29 -4Q0 4 29 -4Q22 17 0 17Q-22 17 -29 -4Z",
    "o": ellipse(0, 11, 13, 14),
    "u": ellipse(0, 8, 8, 8.5),
}


class Eyes(NamedTuple):
    """Both eyes, round the point between them."""

    open: str
    closed: str
    pupils: str
    gleams: str


def eyes(spacing, opening, lid, shut, iris, iris_radius):
    """`opening` outlines the eye on the right, `lid` is drawn over it, and `shut` takes its place in a blink."""

    def pair(drawing):
        return both_sides(place(drawing, spacing))

    ball = fill(circle(-1.5, 0, iris_radius), iris) + fill(circle(-1.5, -0.5, iris_radius * 0.66), "#24120C")
    gleam = fill(circle(-4, -4.5, 3.8), WHITE) + fill(circle(4, 4.5, 1.8), WHITE)
    return Eyes(
        pair(fill(opening, WHITE) + line(opening, 2) + lid),
        pair(shut),
        pair(clip(opening, ball) + lid),
        place(gleam, 1.5 - spacing) + place(gleam, spacing - 1.5),
    )


def spoken_mouths(scale, edge=INK, edge_width=3.2):
    """The open mouth and the four letters, by name."""

    def mouth(name, opening):
        teeth = "" if name in "ou" else fill("M-30 -8H30V1Q0 12 -30 1Z", WHITE)
        inside = fill(opening, "#7A2424") + clip(opening, fill(ellipse(0, 26, 16, 12), "#F27C70") + teeth)
        return place(inside + line(opening, edge_width, edge), scale=scale)

    return {name: mouth(name, opening) for name, opening in _SPOKEN.items()}
