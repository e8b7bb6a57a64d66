"""The small vocabulary of the lesson icons. A green arrow is our move, a red one a threat, and "!" a check."""

import math

from kit.draw import clip, dashes, fill, line, place, shaded, shape, tube
from kit.palette import GO, GOLD, INK, LAPIS, PAPYRUS, SILVER, TERRACOTTA, TURQUOISE, WHITE, WOOD
from kit.paths import circle, ellipse, polar, polyline, rect, smooth, star, symmetric
from pieces.classic import piece

DANGER = "#EE4B3C"


def man(letter, x, y, scale=0.7, angle=0, mirror=False):
    """A piece standing on (x, y): white for a capital letter."""
    return place(piece(letter.lower(), letter.isupper(), shadow=False), x, y, scale, angle, mirror)


def arrow(*points, colour=GO, width=6, corners=False):
    """Through the points; the head is centred on the last."""
    (x1, y1), (x2, y2) = points[-2:]
    heading = math.degrees(math.atan2(x2 - x1, y1 - y2))
    path, head = (polyline if corners else smooth)(points), "M-9 5L0 -9L9 5Z"
    rim = line(path, width + 4) + place(line(head, 4), x2, y2, angle=heading)
    return rim + line(path, width, colour) + place(fill(head, colour), x2, y2, angle=heading)


def spokes(angles, start, end, colour=GO):
    return "".join(arrow(polar(start, angle), polar(end, angle), colour=colour) for angle in angles)


def squares(files, ranks, size):
    """A piece of the board around the origin."""
    left, top = -files * size / 2, -ranks * size / 2
    cells = ((f, r) for f in range(files) for r in range(ranks) if (f + r) % 2)
    dark = fill("".join(rect(left + f * size, top + r * size, size, size) for f, r in cells), "#DDAC74")
    edge = rect(left, top, files * size, ranks * size, 7)
    return fill(edge, "#FBE7B8") + clip(edge, dark) + line(edge, 2.4, WOOD)


def impact(x, y, radius=24):
    return shape(star(x, y, radius, radius * 0.55, 9), "#FF9A2E", 2, "#B8431C") + fill(
        star(x, y, radius * 0.68, radius * 0.38, 9), "#FFE56B"
    )


def check(x, y):
    return place(shape(circle(0, 0, 14), DANGER, 2.4) + line("M0 -7.5V1.5M0 7.5v.1", 4.6, WHITE), x, y)


def equals(x, y, scale=1):
    return place(shape(circle(0, 0, 16), LAPIS, 2.4) + line("M-7.5 -4.5h15M-7.5 4.5h15", 4.4, WHITE), x, y, scale)


def shield():
    boss = shape(circle(0, -3, 7), GOLD, 2)
    path = symmetric("M0 -30Q10 -23 23 -24C25 4 16 20 0 30")
    return shaded(path, LAPIS, 5, 2.6, line(path, 11, GOLD)) + boss


def heart():
    return shaded(symmetric("M0 -10C8 -26 26 -16 21 -2Q17 8 0 20"), "#F4587A", 4, 2.4, shine=3)


def padlock():
    body = shaded(rect(-17, -10, 34, 29, 6), GOLD, 4, 2.4, shine=3)
    return (
        tube("M-10 -10V-18a10 10 0 0 1 20 0V-10", SILVER, 5, 2.2)
        + body
        + fill(circle(0, 1, 4) + rect(-2, 2, 4, 10), INK)
    )


def cage(width, height):
    """Bars under a dome, standing on the origin."""
    half = width / 2
    bars = "".join(f"M{half * k} 0V{half - height}Q{half * k} {-height} 0 {-height}" for k in (-1, -0.4, 0.4, 1))
    return tube(circle(0, -height - 5, 5) + bars, GOLD, 2.6, 1.5) + shape(
        rect(-half - 5, -3, width + 10, 9, 4), GOLD, 2.2
    )


def brick_wall(width, courses):
    top = -14 * courses
    joints = "".join(
        f"M-70 {-14 * i}h140" + "".join(f"M{x + i % 2 * 10} {-14 * i}v-14" for x in range(-60, 60, 20))
        for i in range(courses)
    )
    return shaded(rect(-width / 2, top, width, -top, 2), TERRACOTTA, 4, 2.4, line(joints, 2, PAPYRUS))


def barrier(width):
    bar = f"M{-width / 2} 0h{width}"
    return tube(bar, WHITE, 11, 2.2) + dashes(bar, 11, DANGER, 11, 11)


def table_fork():
    """It has two prongs, and stands on the origin."""
    return shaded(
        symmetric("M0 -44Q8 -44 8 -54L9 -76L16 -76L17 -50Q16 -36 5 -32L6 -4Q6 0 0 0"), SILVER, 3, 2.4, shine=2
    )


def pin(colour):
    """Its point is at the origin."""
    head = symmetric("M0 -54L13 -54L13 -47L8 -45L9 -31Q17 -28 17 -20")
    return shape("M-3 -22L0 0L3 -22Z", SILVER, 2) + shaded(head, colour, 4, 2.4, shine=3)


def mill_sails():
    sail = (
        tube("M0 0V-44", WOOD, 3, 1.6)
        + shape(rect(2, -45, 17, 32, 2), TURQUOISE, 2.2)
        + line("M2 -34h17M2 -24h17", 1.6, WHITE)
    )
    return "".join(place(sail, angle=angle) for angle in (35, 125, 215, 305)) + shape(circle(0, 0, 6), GOLD, 2.2)


def ladder():
    return tube("M-14 58V-58M14 58V-58" + "".join(f"M-14 {y}h28" for y in range(-44, 50, 22)), "#D9A05C", 5, 2)


def battery():
    cell = shaded(rect(-42, -20, 84, 40, 8), GO, 5, 2.6, fill(rect(24, -20, 20, 40), GOLD), shine=3)
    return shape(rect(40, -8, 10, 16, 3), SILVER, 2.4) + cell + shape("M-2 -15L-20 3H-9L-13 15L6 -4H-6Z", "#FFE56B", 2)


def hook():
    cuff = shaded("M-17 0Q-17 -24 0 -24Q17 -24 17 0Z", GOLD, 4, 2.4) + shape(rect(-19, -2, 38, 12, 4), DANGER, 2.4)
    return tube("M0 -22V-44C26 -50 24 -86 0 -86Q-18 -86 -19 -66", SILVER, 7, 2.4) + cuff


def gift_box():
    box = shaded(rect(-24, -32, 48, 32, 3), TURQUOISE, 5, 2.4, line("M0 -32V0", 9, DANGER))
    return box + shape("M0 -30C-26 -50 -24 -22 0 -30C24 -22 26 -50 0 -30Z", DANGER, 2.2)


def banana_skin():
    skin = "M-4 -26H3Q6 -8 30 -8Q24 4 8 -4Q8 6 -2 10Q-10 4 -8 -4Q-24 6 -32 -6Q-8 -8 -4 -26Z"
    return shaded(skin, "#FFDE4A", 3, 2.2) + shape(rect(-4, -31, 7, 6, 2), WOOD, 1.8)


def flag(cloth=DANGER, chequered=False):
    checks = fill("".join(rect(f * 8, -48 + r * 8, 8, 8) for f in range(4) for r in range(3) if (f + r) % 2), INK)
    banner = (
        shape(rect(0, -48, 32, 24), WHITE, 2.2) + checks if chequered else shape("M0 -48L26 -38L0 -28Z", cloth, 2.2)
    )
    return banner + tube("M0 0V-50", WOOD, 3, 1.6)


def balloon():
    return shape("M-5 26L0 18L5 26Z", DANGER, 2) + shaded(ellipse(0, 0, 20, 22), DANGER, 5, 2.4, shine=4)


def weight():
    return tube(circle(0, -27, 5), SILVER, 2.5, 1.8) + shaded("M-11 -22H11L18 0H-18Z", "#8894AC", 4, 2.4, shine=2)


def drop(x, y, angle=0):
    return place(shape(symmetric("M0 -9C8 2 6 7 0 7"), "#7CCDEB", 1.8), x, y, angle=angle)


def butterfly():
    wing = shape("M0 2C16 0 22 20 8 20Q2 18 0 2Z", GOLD, 2) + shape("M0 0C4 -26 30 -26 25 -8Q20 2 0 2Z", "#F4789A", 2)
    wing += fill(circle(16, -11, 4), WHITE) + line("M0 -10Q2 -20 7 -23", 1.8)
    return wing + place(wing, mirror=True) + line("M0 -9V12", 5)


def feather():
    vane = shaded("M0 26C-20 8 -14 -24 2 -40C18 -20 18 10 0 26Z", TURQUOISE, 4, 2.2)
    return vane + line("M1 -24L0 38M0 10L-9 0M0 -2L9 -12", 2)


def hourglass():
    glass = shape(symmetric("M0 -20L12 -20Q12 -6 2 0Q12 6 12 20"), "#E2F6FA", 2.2)
    return glass + fill("M-7 -9H7L0 -1ZM-10 19L0 9L10 19Z", "#F0A030") + tube("M-14 -21h28M-14 21h28", WOOD, 4, 1.8)


def flower():
    return "".join(shape(circle(*polar(8, a), 6), "#F4789A", 1.8) for a in range(0, 360, 72)) + shape(
        circle(0, 0, 5), GOLD, 1.8
    )
