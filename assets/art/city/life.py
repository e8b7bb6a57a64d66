"""The houses, plants, boats and beasts that fill the land. Each stands on the origin.

Some are also sprites, for the city to move above the landscape and below the buildings: "city/cloud1" to "3" and
"city/birds" drift in the sky, from the landscape's anchors of the same names; "city/boat" sails to and fro between
"boat-from" and "boat-to" (its bow points right); "city/hippo" bobs on "hippo".
"""

from city.masonry import block
from kit.draw import fill, line, place, shaded, shape, tube
from kit.motifs import ground_shadow, lotus
from kit.palette import GOLD, INK, PALM, PAPYRUS, TERRACOTTA, TEXT, TURQUOISE, WHITE, WOOD, darker
from kit.paths import circle, ellipse, rect
from kit.scenery import LEAF_LINE, cloud
from kit.sprite import Sprite, standing

EARTH_LINE = "#A9764A"


def house(colour=PAPYRUS, awning=TURQUOISE):
    walls = block(0, 0, 62, 44, 30, colour, 3, outline=2.4, ink=EARTH_LINE)
    loft = block(-4, -50, 30, 22, 16, colour, 1, outline=2.4, ink=EARTH_LINE)
    openings = fill(rect(-19, -24, 14, 24, 3) + rect(8, -30, 10, 10, 2) + rect(-8, -65, 7, 8, 2), "#8A5A3C")
    return ground_shadow(20, 0, 60, 14) + walls + loft + openings + fill("M-22 -33H-2L-4 -23H-28Z", awning)


def bush(blossom="#FFD0C8"):
    leaves = "M-24 0C-38 -4 -32 -24 -17 -21C-16 -40 12 -40 14 -23C32 -28 38 -4 24 0Q0 5 -24 0Z"
    flowers = "".join(circle(x, y, 3.2) for x, y in ((-16, -11), (-3, -25), (6, -10), (20, -14)))
    return ground_shadow(8, 0, 36, 8) + shaded(leaves, PALM, 6, 2.2, ink=LEAF_LINE) + fill(flowers, blossom)


def lily(blooming=True):
    pad = shape("M0 0L26 -7A30 12 0 1 0 29 3Z", PALM, 2, LEAF_LINE)
    return pad + (place(lotus("#F7A1A8", WHITE, 2.2, "#B8566A"), -4, 0, 0.75) if blooming else "")


def ripples(spots, colour=WHITE, opacity=0.55):
    return line("".join(f"M{x - 22:.0f} {y:.0f}q7 6 15 0q7 6 15 0q7 6 15 0" for x, y in spots), 3, colour, opacity)


def camel(colour="#C28F62"):
    body = "M-20 0L-18 -20Q-26 -30 -14 -38Q-4 -54 8 -38Q18 -32 22 -40L24 -52Q34 -56 40 -47L31 -45Q30 -24 14 -21L15 0H11"
    return fill(body + "L7 -20H-9L-16 0Z", colour) + fill("M-12 -41Q-4 -51 5 -42L4 -29H-11Z", TERRACOTTA, 0.8)


def far_pyramid(colour="#F8E0B6", shade="#DDB79C"):
    return fill("M-70 0L0 -74L70 0Z", colour) + fill("M24 0L0 -74L70 0Z", shade)


def boat():
    ink = "#7A4A2C"
    stripe = line("M-40 -60Q20 -74 80 -56", 13, TERRACOTTA)
    sail = shaded("M-52 -34L44 -150Q70 -80 56 -28Q0 -42 -52 -34Z", PAPYRUS, 10, 2.6, stripe, ink=ink)
    trim = line("M-80 -14Q-60 -3 -30 -3H36Q62 -3 84 -18", 4, GOLD)
    hull = "M-78 -34Q-62 -14 -30 -14H36Q66 -14 80 -38Q82 8 34 10H-30Q-76 8 -78 -34Z"
    wake = line("M-84 10q20 8 40 2M20 14q30 6 66 -4", 3, WHITE, 0.7)
    rigging = tube("M0 -10V-96", WOOD, 3, 2, ink) + sail + tube("M-58 -28L48 -154", WOOD, 2.5, 2, ink)
    return wake + place(rigging, mirror=True) + shaded(hull, WOOD, 5, 2.6, trim, ink=ink)


def hippo():
    hide, snout = "#A58BB0", "#C9ACC6"
    ink = darker(hide, 0.7)
    back = shaded("M0 2C4 -38 62 -32 68 2Z", hide, 6, 2.4, ink=ink)
    head = shape(ellipse(-26, -44, 6, 7) + ellipse(12, -44, 6, 7), hide, 2.4, ink)
    head += shaded("M-34 0C-40 -56 26 -56 20 0Z", hide, 6, 2.4, ink=ink)
    head += shaded("M-48 4C-56 -30 20 -32 18 4Q-14 10 -48 4Z", snout, 5, 2.4, ink=ink)
    face = fill(ellipse(-19, -30, 3.4, 4.4) + ellipse(1, -30, 3.4, 4.4), INK)
    face += fill(circle(-20, -31.5, 1.3) + circle(0, -31.5, 1.3), WHITE)
    face += fill(ellipse(-28, -13, 3, 2.2) + ellipse(-8, -13, 3, 2.2), ink) + line("M-32 -4Q-14 6 6 -7", 2.2, ink)
    return line(ellipse(8, 2, 70, 12), 3, WHITE, 0.6) + back + head + face


def birds(colour=TEXT):
    return line(
        "M-16 -40q10 -10 18 2q8 -12 18 -4M26 -14q8 -8 14 2q6 -10 14 -3M-50 -8q7 -7 12 1q5 -8 12 -3", 2.6, colour
    )


def drifters():
    """The moving things by name, each with its box."""
    return {
        "cloud1": (cloud(), standing(230, 80, 4)),
        "cloud2": (place(cloud(), scale=0.7, mirror=True), standing(164, 58, 4)),
        "cloud3": (place(cloud(), scale=(0.95, 0.7)), standing(220, 58, 4)),
        "birds": (birds(), standing(116, 52)),
        "boat": (place(boat(), scale=0.7), standing(128, 114, 16)),
        "hippo": (place(hippo(), scale=0.85), standing(144, 50, 16)),
    }


def sprites():
    for name, (drawing, box) in drifters().items():
        yield Sprite(f"city/{name}", drawing, box)
