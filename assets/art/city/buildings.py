"""The sprites of the ten buildings.

"city/<building>/<stage>" is a look, and "city/<building>/<stage>-highlight" is the same look with a halo, to be drawn
over it at the same point. The buildings are pyramid, temple2 to temple8, lighthouse and arena; the stages are ruin,
bronze, silver (adds flags), gold (adds rays and a winged sun) and platinum (adds a gem).

All ten sprites of a building share one box and pivot, which goes on the landscape's anchor of the building's name.
Anchors: "torch1" and "torch2" for "city/torch-on" and "-off" (draw them above the highlight), "label" for the middle of
the number scroll, "top" for the top of the masonry, and "tap-min" and "tap-max" for the corners of a collider. The
sprites' own boxes overlap their neighbours', the colliders do not.
"""

import re

from city.masonry import GOLDEN, PRECIOUS, RUIN, SILVER, STAGES, pennant
from city.temples import DESIGNS
from kit.draw import fill, line, place, shape
from kit.motifs import sparkle, winged_sun
from kit.palette import GOLD, INK, LAPIS, PLATINUM, TURQUOISE, VIOLET, WHITE, lighter
from kit.paths import circle, star
from kit.sprite import Sprite


def _gem():
    facets = fill("M0 2L5 -14H13Z", VIOLET, 0.6) + fill("M-13 -14L-7 -22H0L-5 -14Z", WHITE)
    stone = shape("M0 4L-15 -14L-8 -24H8L15 -14Z", PLATINUM, 2.2) + facets
    return place(stone + line("M-14 -14H14M-5 -14L0 2L5 -14L0 -23Z", 1.1), scale=1.25)


def _rays(stage, x, y, radius):
    rays, disc = ("#FF9F2E", "#FFF6B8") if stage is GOLDEN else ("#DCD0FC", VIOLET)
    return shape(star(x, y, radius, radius * 0.72, 16), rays, 2.2) + fill(circle(x, y, radius * 0.66), disc)


def _glitter(design):
    x, y = design.gem
    spots = ((x - 38, y - 22, 9), (x + 40, y - 14, 12), (-design.reach - 8, -96, 11), (design.reach + 26, -84, 9))
    return "".join(sparkle(*spot, WHITE, 1.8, VIOLET) for spot in spots)


def building(design, stage):
    if stage is RUIN:
        return design.ruined()
    drawing = design.whole(stage)
    if stage.rank >= SILVER.rank:
        drawing += "".join(pennant(stage, *flag) for flag in design.flags)
    if stage.rank >= GOLDEN.rank:
        feathers = (GOLD, LAPIS, TURQUOISE) if stage is GOLDEN else (stage.metal, stage.paint, stage.inlay)
        drawing = _rays(stage, *design.rays) + drawing + place(winged_sun(*feathers, 2.3), *design.sun)
    if stage is PRECIOUS:
        drawing += place(_gem(), *design.gem) + _glitter(design)
    return drawing


def highlighted(drawing):
    """The drawing a little brighter, on a halo that is made by swelling its ink lines."""
    bright = re.sub(r'fill="(#\w{6})"', lambda match: f'fill="{lighter(match[1], 0.16)}"', drawing)

    def halo(colour, width):
        return re.sub(f'stroke="{INK}" stroke-width="[^"]+"', f'stroke="{colour}" stroke-width="{width}"', bright)

    return halo(GOLD, 32) + halo(WHITE, 17) + bright


def torch_spots(design):
    return (-design.reach - 2, 16), (design.reach - 2, 16)


def anchors(reach, height):
    return {"label": (-4, 40), "top": (10, -height), "tap-min": (-reach - 8, 20), "tap-max": (reach + 24, -height)}


def sprites():
    for design in DESIGNS:
        box = (-design.reach - 40, -design.height - 62, 2 * design.reach + 96, design.height + 102)
        left, right = torch_spots(design)
        points = anchors(design.reach, design.height) | {"torch1": left, "torch2": right}
        for stage in STAGES:
            name, drawing = f"city/{design.name}/{stage.name}", building(design, stage)
            yield Sprite(name, drawing, box, points)
            yield Sprite(f"{name}-highlight", highlighted(drawing), box)
