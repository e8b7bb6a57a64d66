"""Ornaments and effects that turn up all over the game."""

import random

from kit.draw import both_sides, fill, line, place, radial, shaded, shape, tube
from kit.palette import DUNE, GOLD, INK, LAPIS, PAPYRUS, PAPYRUS_DARK, TERRACOTTA, TURQUOISE, WHITE
from kit.paths import circle, ellipse, rect, symmetric

_SHADOW = radial((0, "#6A2C1C", 0.42), (0.65, "#6A2C1C", 0.3), (1, "#6A2C1C", 0))


def ground_shadow(x, y, radius_x, radius_y):
    return fill(ellipse(x, y, radius_x, radius_y), _SHADOW)


def glow(x, y, radius, colour="#FFF2B0", opacity=1):
    return fill(circle(x, y, radius), radial((0, colour, 0.95), (0.4, colour, 0.5), (1, colour, 0)), opacity)


def sparkle(x, y, radius, colour=WHITE, outline=0, ink=INK):
    rays = "M0 -10Q1.6 -1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6 -10 0Q-1.6 -1.6 0 -10Z"
    return place(shape(rays, colour, outline * 10 / radius, ink), x, y, radius / 10)


def lotus(colour=TURQUOISE, inner=WHITE, outline=2, ink=INK):
    """A blossom 48 wide and 32 tall that grows from the origin."""
    low = shape("M0 0C12 2 22 -6 24 -17C12 -17 3 -10 0 0Z", colour, outline, ink)
    high = shape("M0 0C12 -4 16 -16 14 -26C5 -21 0 -12 0 0Z", inner, outline, ink)
    return both_sides(low) + both_sides(high) + shape(symmetric("M0 -32C9 -22 9 -9 0 1"), colour, outline, ink)


def winged_sun(metal=GOLD, long_feathers=LAPIS, short_feathers=TURQUOISE, outline=2, ink=INK):
    """140 wide and 34 tall, around the origin."""
    long_row = "M0 -8H66Q72 -8 69 -2Q66 4 58 3Q55 10 46 8Q42 15 33 12Q28 18 19 14Q10 19 0 12Z"
    wing = (
        shape(long_row, long_feathers, outline, ink)
        + line("M58 3L50 -5M46 8L38 -3M33 12L27 0M19 14L16 2", outline * 0.65, ink)
        + shape("M0 -8H54Q50 1 40 0Q36 6 27 4Q22 10 14 7L0 8Z", short_feathers, outline * 0.65, ink)
        + shape("M0 -6Q14 -17 34 -13Q52 -11 70 -15Q68 -5 50 -5Q24 -7 0 2Z", metal, outline, ink)
    )
    disc = shape(circle(0, -2, 15), metal, outline, ink) + shape(circle(0, -2, 10), TERRACOTTA, outline * 0.7, ink)
    return both_sides(wing) + disc + fill(circle(-3, -5.5, 2.8), WHITE, 0.7)


def scarab(shell=TURQUOISE, head=LAPIS, outline=2.4, sun=TERRACOTTA):
    """A smiling beetle, 44 wide and 52 tall, around the origin."""
    legs = both_sides(tube("M10 -8Q19 -12 12 -21M14 4L20 6M11 14L16 20", head, 1.6, outline * 0.55))
    body = shaded(symmetric("M0 -7L13 -6C21 8 13 22 0 22"), shell, 4, outline) + line("M0 0V22", outline * 0.8)
    eyes = both_sides(fill(ellipse(5.6, -9, 3.7, 4), WHITE) + fill(ellipse(5.2, -8.8, 2.6, 2.9), INK))
    face = shaded(symmetric("M0 -18C9 -18 15 -12 15 -3Q8 2 0 2"), head, 2, outline) + eyes
    gleams = line("M-3 -3.2Q0 -.8 3 -3.2", 1.2, WHITE) + line("M-10.5 6Q-10.5 12 -6.5 15", 2.4, WHITE, 0.85)
    return legs + shape(circle(0, -23, 5), sun, outline * 0.8) + body + face + gleams


def flame():
    """32 tall, burning at the origin."""
    tongue = "M0 2C-14 0 -12 -14 -6 -19Q-5 -14 -3 -14Q-4 -25 3 -32C3 -22 12 -18 11 -8Q10 1 0 2Z"
    core = "M0 1C-8 -1 -5 -10 1 -17C2 -11 9 -3 0 1Z"
    return glow(0, -14, 27, opacity=0.7) + shape(tongue, "#FF8A2A", 2, "#B8431C") + fill(core, "#FFF08A")


# Carved signs as centre lines, each within 36 by 36 around the origin.
HIEROGLYPHS = {
    "ankh": "M0 -3C-13 -14 -5 -18 0 -18S13 -14 0 -3V18M-10 -1H10",
    "eye": "M-17 0Q0 -14 17 0Q0 11 -17 0Z" + circle(0, -1, 4) + "M-4 7V15M2 7Q10 18 16 11",
    "water": "M-16 -3l4 -6l4 6l4 -6l4 6l4 -6l4 6l4 -6l4 6M-16 9l4 -6l4 6l4 -6l4 6l4 -6l4 6l4 -6l4 6",
    "sun": circle(0, 0, 12) + circle(0, 0, 2),
    "feather": "M-4 18V-8C-4 -22 12 -20 10 -9Q8 4 -4 11M-4 -1L4 -8",
    "bird": "M-16 -10L-10 -13C-4 -18 0 -10 1 -6Q12 -2 17 9L0 7C-10 4 -10 -3 -10 -8ZM-2 7V17H-7M4 8V17H0",
    "loaf": "M-13 7a13 14 0 0 1 26 0Z",
    "snake": "M-16 13Q-8 4 -1 11T12 6C12 -2 2 -2 2 -10C2 -18 13 -17 15 -12",
}


def papyrus_fibres(width, height):
    """The faint grain of a sheet around the origin."""
    chance = random.Random(int(width))
    strands = "".join(
        f"M{chance.uniform(-width, width) / 2:.0f} {chance.uniform(-height, height) / 2:.0f}h{chance.randint(20, 70)}"
        for _ in range(1 + int(width * height / 2200))
    )
    return line(strands, 1.6, PAPYRUS_DARK, 0.4)


def scroll_roll(height, radius, outline=4):
    """The rolled-up end of a sheet `height` tall, upright around the origin."""
    top = -height / 2 - radius * 0.25
    barrel = rect(-radius, top - radius * 0.2, 2 * radius, height + radius * 1.1, radius * 0.5)
    curl = f"M{-radius * 0.35:.1f} {top:.1f}q{radius * 0.4:.1f} {-radius * 0.25:.1f} {radius * 0.7:.1f} 0"
    return (
        shaded(barrel, "#FBE6B4", (radius * 0.7, 0), outline, tint="#C07A30", strength=0.35)
        + shape(ellipse(0, top, radius, radius * 0.5), PAPYRUS, outline * 0.8)
        + line(curl, outline * 0.55)
    )


def scroll(width, height, outline=4, roll_radius=None):
    """An open papyrus around the origin. Its two rolls are `width` apart."""
    radius = roll_radius or height * 0.17
    x, y = width / 2, height / 2
    sheet = f"M{-x} {-y}Q{-x / 2} {5 - y} 0 {2 - y}T{x} {-y}V{y}Q{x / 2} {y - 3} 0 {y}T{-x} {y}Z"
    grain = papyrus_fibres(width, height) + fill(rect(-x, -y, radius * 1.6, height + 9), DUNE, 0.35)
    roll = scroll_roll(height, radius, outline)
    return (
        fill(rect(-x, 8 - y, width + 6, height, 8), INK, 0.2)
        + shaded(sheet, PAPYRUS, (0, min(height * 0.07, 10)), outline, grain, tint=DUNE, strength=0.4)
        + place(roll, -x)
        + place(roll, x)
    )
