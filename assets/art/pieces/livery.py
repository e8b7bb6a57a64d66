"""The colours in which an Egyptian piece is dressed or carved."""

from typing import NamedTuple

from kit.draw import shaded, shape, tube
from kit.palette import shade_tint


class Livery(NamedTuple):
    cloth: str
    stripe: str
    crown: str
    trim: str
    jewel: str
    skin: str
    ink: str
    is_dark: bool

    def solid(self, path, colour=None, depth=6, inside="", outline=2.8):
        """A shaded shape, in cloth unless a colour is given. The dark side gets a rim of light to show its form."""
        colour = colour or self.cloth
        if self.is_dark:
            shine = min(3, depth / 2)
            return shaded(path, colour, depth, outline, inside, shine, self.ink, "#17122E", 0.3, 0.22)
        return shaded(path, colour, depth, outline, inside, 0, self.ink, shade_tint(colour), 0.24)

    def flat(self, path, colour, outline=2.2):
        return shape(path, colour, outline, self.ink)

    def cord(self, path, colour, width, outline=1.8):
        return tube(path, colour, width, outline, self.ink)
