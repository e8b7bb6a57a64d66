"""Turns paths into drawings: fills, outlines, transforms, clips, gradients and cel shading.

Clips and gradients are written where they are used and named after their content, so a drawing is self-contained and
can be repeated freely. `Sprite` gathers them into one set of definitions.
"""

import hashlib
from typing import NamedTuple

from kit.palette import INK, WHITE, shade_tint
from kit.paths import number

_EVERYWHERE = "M-4000 -4000H4000V4000H-4000Z"


class Gradient(NamedTuple):
    """A paint that can stand wherever a fill colour can."""

    name: str
    markup: str


def _name_for(content):
    return "d" + hashlib.sha1(content.encode()).hexdigest()[:10]


def _opacity(opacity, attribute="opacity"):
    return "" if opacity == 1 else f' {attribute}="{number(opacity, 3)}"'


def _gradient(element, attributes, stops):
    def stop(offset, colour, opacity=1):
        return f'<stop offset="{number(offset, 3)}" stop-color="{colour}"{_opacity(opacity, "stop-opacity")}/>'

    body = f"{attributes}>{''.join(stop(*values) for values in stops)}</{element}>"
    name = _name_for(body)
    return Gradient(name, f'<{element} id="{name}"{body}')


def linear(*stops, towards=(0, 1)):
    """A gradient across the painted shape, downwards by default. A stop is (offset, colour[, opacity])."""
    return _gradient("linearGradient", f' x2="{towards[0]}" y2="{towards[1]}"', stops)


def radial(*stops):
    """A gradient from the middle of the painted shape to its edge."""
    return _gradient("radialGradient", "", stops)


def shape(path, paint, outline=3, ink=INK, opacity=1):
    """A filled path with an outline."""
    definition = ""
    if isinstance(paint, Gradient):
        definition, paint = paint.markup, f"url(#{paint.name})"
    stroke = f' stroke="{ink}" stroke-width="{number(outline)}"' if outline else ""
    # Fading a lone fill or stroke spares the rasteriser a layer.
    fading = "fill-opacity" if not outline else "stroke-opacity" if paint == "none" else "opacity"
    return f'{definition}<path d="{path}" fill="{paint}"{stroke}{_opacity(opacity, fading)}/>'


def fill(path, paint, opacity=1):
    return shape(path, paint, 0, opacity=opacity)


def line(path, width=2, colour=INK, opacity=1):
    return shape(path, "none", width, colour, opacity)


def dashes(path, width, colour, dash, gap, cap="butt"):
    pattern = f'stroke-dasharray="{number(dash)} {number(gap)}" stroke-linecap="{cap}"'
    return f"<g {pattern}>{line(path, width, colour)}</g>"


def tube(path, colour, width, outline=3, ink=INK):
    """A thick line with an outline: a rope, a staff, an arm."""
    return line(path, width + 2 * outline, ink) + line(path, width, colour)


def place(drawing, x=0, y=0, scale=1, angle=0, mirror=False, opacity=1):
    """Mirrors, scales (by a number or an (x, y) pair), turns and then moves a drawing."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    scale_x = -scale_x if mirror else scale_x
    steps = f"translate({number(x)} {number(y)})"
    if angle:
        steps += f" rotate({number(angle)})"
    if (scale_x, scale_y) != (1, 1):
        steps += f" scale({number(scale_x, 4)} {number(scale_y, 4)})"
    return f'<g transform="{steps}"{_opacity(opacity)}>{drawing}</g>'


def both_sides(drawing):
    """A drawing together with its mirror image across x = 0."""
    return drawing + place(drawing, mirror=True)


def clip(path, drawing):
    name = _name_for(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def outside(path, x, y, colour, opacity=1):
    """Paints all but the path moved by (x, y). Clipped to the path itself, that leaves a crescent."""
    return (
        f'<path d="{_EVERYWHERE}{path}" fill-rule="evenodd" transform="translate({number(x)} {number(y)})"'
        f' fill="{colour}"{_opacity(opacity, "fill-opacity")}/>'
    )


def shaded(path, colour, depth=6, outline=3, inside="", shine=0, ink=INK, tint=None, strength=0.24, gloss=0.5):
    """A solid thing lit from the upper left.

    `inside` is painted on it, under the light. The shade is a crescent of `tint` at `strength`, `depth` thick (a number
    or an (x, y) pair; negative makes a hollow). The highlight opposite is `shine` thick, with `gloss` as its opacity.
    """
    depth_x, depth_y = depth if isinstance(depth, tuple) else (depth, depth * 0.55)
    light = outside(path, -depth_x, -depth_y, tint or shade_tint(colour), strength)
    if shine:
        light += outside(path, shine, shine * 0.8, WHITE, gloss)
    return fill(path, colour) + clip(path, inside + light) + (line(path, outline, ink) if outline else "")
