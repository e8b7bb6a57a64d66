"""A finished picture, as the game loads it."""

import re
from dataclasses import dataclass, field

from kit.paths import number

UNIT = 108

_DEFINITION = re.compile(r"<(clipPath|linearGradient|radialGradient) .*?</\1>")


def centred(width, height=None):
    """The box of a sprite whose pivot is its middle."""
    height = height or width
    return -width / 2, -height / 2, width, height


def standing(width, height, below=0):
    """The box of a sprite that rises `height` above its pivot and reaches `below` under it."""
    return -width / 2, -height, width, height + below


BACKDROP = centred(3002, 1080)


def _in_units(*pixels):
    return [round(value / UNIT, 4) + 0 for value in pixels]


@dataclass(frozen=True)
class Sprite:
    """`box` is the (left, top, width, height) to cut from `drawing`, whose origin becomes the pivot.

    `anchors` names points of the drawing, in its own coordinates, that scenes attach things to.
    """

    name: str
    drawing: str
    box: tuple
    anchors: dict = field(default_factory=dict)

    def svg(self):
        definitions = dict.fromkeys(match.group() for match in _DEFINITION.finditer(self.drawing))
        left, top, width, height = (number(value) for value in self.box)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="{left} {top} {width} {height}"><defs>{"".join(definitions)}</defs>'
            f'<g stroke-linejoin="round" stroke-linecap="round">{_DEFINITION.sub("", self.drawing)}</g></svg>\n'
        )

    def manifest_entry(self):
        """In world units: the pivot from the top left corner with y down, anchors from the pivot with y up."""
        left, top, width, height = self.box
        entry = {"size": _in_units(width, height), "pivot": _in_units(-left, -top)}
        if self.anchors:
            entry["anchors"] = {name: _in_units(x, -y) for name, (x, y) in self.anchors.items()}
        return entry
