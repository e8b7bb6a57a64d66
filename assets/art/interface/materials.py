"""What widgets are made of: gilt rims, enamel faces, papyrus, and the light around a chosen one."""

from kit.draw import fill, line, place, shaded, shape
from kit.palette import DUNE, GO, GOLD, INK, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, brighter, darker
from kit.paths import centred_rect, circle, rect

HALO = "#FFF6A8"
INLAYS = (LAPIS, TURQUOISE, TERRACOTTA, TURQUOISE)


def looks(name):
    """The sprite names of a widget at rest and under the pointer, each with whether it is the selected one."""
    return (name, False), (f"{name}_selected", True)


def drop_shadow(path, drop=6):
    return place(fill(path, INK, 0.22), drop * 0.5, drop)


def halo(path, reach=10, colour=HALO):
    """A soft light around a path, built from ever wider strokes because blur is slow."""
    return "".join(line(path, 2 * reach * share, colour, 0.42) for share in (1, 0.8, 0.6, 0.45))


def beacon(path):
    """The green light behind the thing to tap next."""
    return halo(path, 23, "#B8F58A") + line(path, 24, darker(GO, 0.5)) + line(path, 19, GO)


def metal(path, colour=GOLD, outline=4, depth=4, inside=""):
    return shaded(path, colour, depth, outline, inside, shine=depth + 1)


def enamel(path, colour, outline=3, inside=""):
    return shaded(path, colour, (4, 7), outline, inside, strength=0.28)


def papyrus(path, outline=4, inside="", colour=PAPYRUS):
    return shaded(path, colour, (0, 6), outline, inside, tint=DUNE, strength=0.4)


def hollow(path, colour, outline=2.4, inside="", ink=INK):
    """A recess, whose shade falls along its upper left edge."""
    return shaded(path, colour, (-3, -5), outline, inside, ink=ink, strength=0.2)


def gem(x, y, radius, colour=TURQUOISE, outline=2):
    gleam = circle(x - radius * 0.3, y - radius * 0.35, radius * 0.3)
    return shape(circle(x, y, radius), colour, outline) + fill(gleam, WHITE, 0.8)


def plaque(width, height, colour, radius=None, selected=False, inside=""):
    """A gilt-rimmed plate around the origin. It is a pill unless `radius` says otherwise."""
    radius = radius or height / 2
    rim = centred_rect(width, height, radius)
    face = centred_rect(width - 18, height - 18, max(radius - 8, 4))
    backing = halo(rim) if selected else drop_shadow(rim)
    if colour == PAPYRUS:
        front = papyrus(face, 2.6, inside, WHITE if selected else PAPYRUS)
    else:
        gloss = fill(rect(18 - width / 2, 14 - height / 2, width - 36, min(height * 0.14, 13), height), WHITE, 0.25)
        front = enamel(face, brighter(colour) if selected else colour, 2.6, inside + gloss)
    return backing + metal(rim, brighter(GOLD) if selected else GOLD, depth=3) + front


def inlay_band(left, top, width, height, step=26, ink=darker(GOLD, 0.7)):
    """A golden strip set with blocks of blue, green and red."""
    count = round(width / step)
    step = width / count
    blocks = "".join(
        fill(rect(left + (i + 0.16) * step, top, step * 0.68, height), INLAYS[i % len(INLAYS)]) for i in range(count)
    )
    strip = rect(left, top, width, height)
    return fill(strip, GOLD) + blocks + line(strip, 2, ink)
