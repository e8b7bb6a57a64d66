"""The stones that the city is built from.

Buildings are seen from the front and a little from the upper right: depth runs up and to the right. A part is placed
by the middle of its front bottom edge.
"""

import random
from typing import NamedTuple

from kit.draw import clip, fill, line, place, shaded, shape, tube
from kit.motifs import HIEROGLYPHS
from kit.palette import GOLD, INK, LAPIS, PLATINUM, SAND, TERRACOTTA, TURQUOISE, VIOLET, WHITE, darker, mix
from kit.paths import polygon, polyline, rect, symmetric, zigzag

DARKNESS = "#55302A"
LAMPLIGHT = "#FFC65A"
SUNSHINE = "#FFF6D2"


class Stage(NamedTuple):
    """The materials of one stage: `metal` trims the `wall`, and `paint` and `inlay` decorate it."""

    rank: int
    name: str
    wall: str
    metal: str
    paint: str
    inlay: str


RUIN = Stage(0, "ruin", "#CDBDA6", "#B3A086", "#94806A", "#C0AE94")
BRONZE = Stage(1, "bronze", "#E38E48", "#C26A2E", "#1C857E", "#FFD9A0")
SILVER = Stage(2, "silver", "#D5DEEA", "#A3B4CC", LAPIS, "#EEF6FF")
GOLDEN = Stage(3, "gold", "#FFE27A", mix(GOLD, "#F59A1C", 0.35), TERRACOTTA, TURQUOISE)
PRECIOUS = Stage(4, "platinum", "#FBFEFF", PLATINUM, VIOLET, WHITE)
STAGES = (RUIN, BRONZE, SILVER, GOLDEN, PRECIOUS)


def prism(front, depth, colour, inside="", outline=3, ink=INK):
    """Gives depth to a clockwise polygon: the faces that look up are lit, and those that look right are shaded."""
    shift = depth / 2
    faces = []
    for (x1, y1), (x2, y2) in zip(front, front[1:] + front[:1]):
        right, up = y2 - y1, x2 - x1
        if right + up > 0:
            face = polygon([(x1, y1), (x2, y2), (x2 + shift, y2 - shift), (x1 + shift, y1 - shift)])
            paint = mix(colour, SUNSHINE, 0.5) if up > right else darker(colour, 0.42)
            faces.append((x1 - y1 + x2 - y2, shape(face, paint, outline * 0.85, ink)))
    path = polygon(front)
    sides = "".join(face for _, face in sorted(faces))
    return sides + fill(path, colour) + (clip(path, inside) if inside else "") + line(path, outline, ink)


def block(x, y, width, height, depth, colour, taper=0, inside="", outline=3, ink=INK):
    left, right, top = x - width / 2, x + width / 2, y - height
    return prism(
        [(left, y), (left + taper, top), (right - taper, top), (right, y)], depth, colour, inside, outline, ink
    )


def bricks(stage, x, y, width, height):
    """A few stones that stand out from a wall. The finer the stage, the smoother the wall."""
    chance = random.Random(int(x * 7 + width + height))
    count = int(width * height / (450 + 300 * stage.rank))
    spots = {(chance.randrange(0, width, 18), chance.randrange(11, height + 11, 11)) for _ in range(count)}
    stones = "".join(rect(x - width / 2 + across - up % 2 * 9, y - up, 16, 8, 2) for across, up in sorted(spots))
    return fill(stones, darker(stage.wall, 0.2 - 0.03 * stage.rank))


def cornice(stage, x, y, width, depth, height=15):
    """The flared, fluted crown of a wall."""
    half = width / 2
    left = [(x - half, y), (x - half - 2, y - height / 2), (x - half - 7, y - height)]
    count = round(width / 13)
    flutes = "".join(f"M{x - half + 6 + i * (width - 12) / count:.1f} {y - 4}v{8 - height}" for i in range(count + 1))
    painted = line(flutes, 4, stage.paint) if stage.rank >= SILVER.rank else ""
    return prism(left + [(2 * x - px, py) for px, py in reversed(left)], depth, stage.metal, painted)


def hall(stage, x, y, width, height, depth, taper=0, inside="", crown=15):
    """Leaning walls under a cornice `crown` tall."""
    eaves = fill(rect(x - width / 2, y - height, width, 6), darker(stage.wall, 0.3))
    walls = block(x, y, width, height, depth, stage.wall, taper, bricks(stage, x, y, width, height) + inside + eaves)
    return walls + cornice(stage, x, y - height, width - 2 * taper, depth, crown)


def frieze(stage, x, top, width, height=11):
    left = x - width / 2
    return fill(rect(left, top, width, height), stage.paint) + fill(
        zigzag(left, top + 1, width, height - 2), stage.inlay
    )


def carving(stage, sign, x, y, scale=0.7):
    return place(line(HIEROGLYPHS[sign], 2.8 / scale, stage.paint), x, y, scale)


def door(stage, x, y, width, height):
    frame = shape(rect(x - width / 2 - 6, y - height - 6, width + 12, height + 6), stage.metal, 2.4)
    opening = shape(rect(x - width / 2, y - height, width, height), DARKNESS, 2)
    light = fill(rect(x - width * 0.3, y - height * 0.8 - 1, width * 0.6, height * 0.8), LAMPLIGHT)
    return frame + opening + (light if stage.rank >= SILVER.rank else "")


def window(stage, x, y, height=22):
    return shape(rect(x - 5, y - height, 10, height, 3), LAMPLIGHT if stage.rank >= GOLDEN.rank else DARKNESS, 2)


def column(stage, x, y, height, width=18):
    """A papyrus column with an open flower for its capital."""
    half, neck = width / 2, y - height + 18
    shaft = f"M{x - half} {y}L{x - half + 1} {neck}h{width - 2}L{x + half} {y}Q{x} {y + 4} {x - half} {y}Z"
    rings = fill(rect(x - half, neck + 5, width, 5), stage.paint) + fill(rect(x - half, y - 12, width, 16), stage.metal)
    flower = symmetric(f"M0 0L{half + 7} 0Q{half + 7} 12 {half - 1} 20")
    petals = line("M-8 1L-3 19M8 1L3 19M0 1V19", 1.4, opacity=0.6)
    capital = shaded(flower, stage.inlay if stage is GOLDEN else stage.metal, 4, 2.6, petals)
    return shaded(shaft, stage.wall, (5, 0), 2.6, rings) + place(capital, x, y - height)


def podium(stage, width, depth):
    """A platform 16 tall with steps in front."""
    steps = block(-2, 3, 54, 11, 8, stage.wall, outline=2.4) + block(-6, 9, 62, 7, 8, stage.wall, outline=2.4)
    return block(0, 0, width, 14, depth, mix(stage.wall, stage.metal, 0.55)) + steps


def crack(x, y, length=30):
    return place(line("M0 0l-6 10l7 7l-5 13M1 17l8 3", 2 * 30 / length), x, y, length / 30)


def broken_wall(left, y, heights, depth, step=22, inside=""):
    """What is left of a wall: stretches `step` wide, with the given heights from left to right."""
    width, tallest = step * len(heights), max(heights)
    front = [(left, y)]
    for i, height in enumerate(heights):
        front += [(left + i * step + 3, y - height - i % 2 * 2), (left + (i + 1) * step - 2, y - height + i % 3)]
    wear = bricks(RUIN, left + width / 2, y, width, tallest)
    wear += crack(left + (heights.index(tallest) + 0.6) * step, y - tallest, min(tallest * 0.6, 38))
    return prism(front + [(left + width, y)], depth, RUIN.wall, wear + inside)


def stump(x, y, height, width=19):
    """A snapped column."""
    half = width / 2
    jag = polyline([(x - half, y), (x - half, y - height), (x - 3, y - height - 7), (x + 2, y - height + 1)])
    return shaded(f"{jag}L{x + half} {y - height - 3}V{y}Q{x} {y + 4} {x - half} {y}Z", RUIN.wall, (5, 0), 2.6)


def rubble(*stones):
    """Fallen blocks, each given as (x, y, width, angle)."""
    return "".join(
        place(block(0, 0, width, width * 0.6, width * 0.55, RUIN.wall, outline=2.5), x, y, angle=angle)
        for x, y, width, angle in stones
    )


def drift(x, y, width, height):
    """Sand blown against a ruin."""
    half = width / 2
    crest = (
        f"M{-half} 0C{-half / 2} {-height * 0.2} {-half / 3} {-height} 0 {-height}S{half / 2} {-height * 0.2} {half} 0"
    )
    heap = shaded(f"{crest}Q0 12 {-half} 0Z", SAND, (width / 8, 0), 0, tint="#C9853A", strength=0.4)
    return place(heap + line(crest, 2.4, "#A9723A"), x, y)


def weed(x, y):
    return place(shape("M-9 0L-15 -13L-5 -7L-2 -20L3 -7L13 -15L9 0Z", "#93AC54", 2), x, y)


def pennant(stage, x, y, height):
    """A flag that flies away from the middle of its building."""
    cloth = shape(f"M0 {4 - height}q9 -6 17 0t17 1l-8 8l7 8q-8 5 -16 -1t-17 0Z", stage.paint, 2.4)
    pole = tube(f"M0 0V{-height}", "#A5622F", 2.5, 2) + tube(f"M0 {-height - 2}v.1", stage.metal, 7, 2)
    return place(cloth + pole, x, y, mirror=x < 0)
