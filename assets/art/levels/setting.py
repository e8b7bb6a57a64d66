"""What the level backdrops have in common: air, ground, water and a way to make scenery of the city's buildings."""

import random
import re

from kit.draw import fill, line, linear, place, shape
from kit.motifs import glow, sparkle
from kit.palette import INK, WHITE
from kit.paths import circle, polygon, rect, smooth
from kit.scenery import cloud

EDGE = 1501


def band(top, bottom, *colours):
    """A strip across the whole view that runs evenly through the colours, from its top down."""
    paint = (
        linear(*((i / (len(colours) - 1), colour) for i, colour in enumerate(colours))) if colours[1:] else colours[0]
    )
    return fill(rect(-EDGE, top, 2 * EDGE, bottom - top), paint)


def ridge(level, swell, step, seed):
    """The path of rolling ground, from its crests down to the bottom of the view."""
    chance = random.Random(seed)
    crests = (
        (x, level + (-1) ** i * chance.uniform(0.3, 1) * swell) for i, x in enumerate(range(-1600, 1601 + step, step))
    )
    return smooth(crests) + "V560H-1600Z"


def scatter(count, top, bottom, seed, beyond=0):
    """Points across the view, at least `beyond` from its middle line."""
    chance = random.Random(seed)
    return [((-1) ** i * chance.randint(beyond, EDGE), chance.randint(top, bottom)) for i in range(count)]


def row(drawing, *spots):
    """The drawing at each (x, y[, scale[, angle[, mirror]]])."""
    return "".join(place(drawing, *spot) for spot in spots)


def flanking(drawing, *spots):
    """The drawing at each (x, y, scale) and again across the middle, unmirrored so that the light stays on the left."""
    return "".join(place(drawing, side * x, y, scale) for x, y, scale in spots for side in (-1, 1))


def as_scenery(drawing, colour="#8A5A3C"):
    """Colours the ink lines of something that cannot be tapped here, and thins the finer ones for a larger size."""

    def softened(match):
        width = float(match[1])
        return f'stroke="{colour}" stroke-width="{max(width / 2, width - 3):g}"'

    return re.sub(f'stroke="{INK}" stroke-width="([^"]+)"', softened, drawing)


def clouds(*spots, colour=WHITE):
    return row(cloud(colour), *spots)


def sun(x, y, radius, colour="#FFE16A"):
    return glow(x, y, radius * 3) + shape(circle(x, y, radius), colour, radius / 7, "#FFFBE4")


def stars(bottom, seed):
    dots = "".join(circle(x, y, 1.5 + x % 3 * 0.7) for x, y in scatter(130, -530, bottom, seed))
    bright = scatter(14, -520, bottom, seed + 1, 680) + scatter(10, -520, -400, seed + 2)
    return fill(dots, "#FFF6D2", 0.7) + "".join(sparkle(x, y, 8 + x % 7, "#FFF2B0") for x, y in bright)


def paving(horizon, light, dark):
    """A chequered floor that runs away from us to `horizon`."""

    def corner(file, rank):
        nearness = 1 + rank * 0.16 + rank * rank * 0.035
        return file * 110 * nearness, horizon + (540 - horizon) * (nearness - 1) / 1.67

    cells = ((file, rank) for rank in range(5) for file in range(-14, 14) if (file + rank) % 2)
    squares = "".join(polygon(corner(f + u, r + v) for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))) for f, r in cells)
    return band(horizon, 540, light) + fill(squares, dark)


def bunting(colours, y=-540, span=500, sag=70):
    """Strings of little flags along the top of the view."""
    string = line(f"M0 0Q{span / 2} {2 * sag} {span} 0", 3, "#8A5A3C")
    for i in range(1, 10):
        share = i / 10
        flag = fill("M-19 0H19L0 44Z", colours[i % len(colours)])
        string += place(flag, span * share, 4 * sag * share * (1 - share), angle=(0.5 - share) * 400 * sag / span)
    return row(string, *((x, y) for x in range(-1500, 1500, span)))
