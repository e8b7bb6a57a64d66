"""The two buildings that never change: the tent of the player's account, and the workshop of the settings.

"city/tent" and "city/workshop" stand on the landscape's anchors of those names, and each has a "-highlight" to draw
over it. They have the anchors "label", "top", "tap-min" and "tap-max" of the other buildings. "city/login-badge" goes
on the tent's anchor "badge"; a small "city/smoke" can rise from the workshop's anchor "chimney".
"""

from city.buildings import anchors, highlighted
from city.masonry import BRONZE, DARKNESS, block, bricks, door
from kit.draw import both_sides, dashes, fill, line, place, shaded, shape, tube
from kit.motifs import lotus
from kit.palette import GO, GOLD, LAPIS, PAPYRUS, SILVER, TERRACOTTA, TURQUOISE, WHITE, WOOD, darker
from kit.paths import circle, polar, polygon, rect, zigzag
from kit.scenery import pot
from kit.sprite import Sprite, centred

LINEN = "#FBEBC8"
MUD_BRICK = BRONZE._replace(wall="#F3D9B0", metal=WOOD)


def _weave(left, top, width):
    pattern = fill(zigzag(left, top + 3, width, 10, 14), PAPYRUS)
    return fill(rect(left, top, width, 16), TERRACOTTA) + pattern + line(f"M{left} {top - 4}h{width}", 3, LAPIS)


def tent():
    """A desert traveller's tent: low, woven, and open to guests."""
    ropes = both_sides(line("M98 -82L122 2", 2) + tube("M123 6l-3 -12", WOOD, 3, 2))
    walls = shaded("M-94 -80L-106 0H106L94 -80Z", LINEN, (18, 0), 3, _weave(-110, -26, 220))
    lamp = fill(circle(0, -42, 11) + "M-20 -6Q-20 -29 0 -29Q20 -29 20 -6Z", GOLD)
    flap = shape("M20 -80Q28 -44 46 -34L44 0H58L54 -80Z", TURQUOISE, 2.4) + tube("M44 -34l11 -2", GOLD, 3, 1.6)
    doorway = shape(rect(-50, -80, 100, 80), DARKNESS) + lamp + both_sides(flap)
    canopy = "M-108 -78Q-70 -98 -52 -136Q0 -112 52 -136Q70 -98 108 -78L104 -66Q52 -60 0 -76Q-52 -60 -104 -66Z"
    stripe = "M-110 -84Q-56 -86 -40 -104Q0 -96 40 -104Q56 -86 110 -84"
    bands = line(stripe, 15, PAPYRUS) + dashes(stripe, 6, LAPIS, 7, 6) + line("M-70 -124Q0 -104 70 -124", 4, GOLD)
    finials = both_sides(tube("M52 -130v-14", WOOD, 4, 2) + place(lotus(TURQUOISE, GOLD, 3.2), 52, -142, 0.62))
    tassels = both_sides("".join(tube(f"M{x} {y}v5", GOLD, 4, 1.6) for x, y in ((30, -66), (56, -62), (82, -61))))
    rug = shape("M-42 0H42L54 20H-54Z", LAPIS, 2.4) + fill("M0 4L24 10L0 16L-24 10Z", GOLD)
    return ropes + walls + doorway + finials + tassels + shaded(canopy, "#C8482E", (12, 0), 3, bands) + rug


def _gear(radius, colour):
    profile = ((-14, 0.76), (-8, 1), (8, 1), (14, 0.76))
    teeth = polygon(polar(radius * reach, 45 * tooth + turn) for tooth in range(8) for turn, reach in profile)
    return shaded(teeth, colour, 4, 2.8, shine=3) + shape(circle(0, 0, radius * 0.3), DARKNESS, 2.4)


def workshop():
    beams = shape("".join(circle(x, -78, 4) for x in range(-60, 70, 24)), WOOD, 2)
    house = block(0, 0, 160, 88, 56, MUD_BRICK.wall, 6, bricks(MUD_BRICK, 0, 0, 160, 66) + beams)
    roof = shape("M-58 -93L-41 -110H86L68 -93Z", darker(MUD_BRICK.wall, 0.2), 2) + block(
        62, -99, 26, 38, 16, TERRACOTTA, 3
    )
    gears = place(_gear(38, SILVER), -26, -126) + place(_gear(23, GOLD), 24, -113, angle=20)
    stripes = line("M-52 -70l-22 34M-22 -70l-18 34M8 -70l-15 34", 13, TURQUOISE)
    stall = shape(rect(-62, -56, 70, 38), DARKNESS, 2.4) + tube("M-86 10V-46M4 10V-46", WOOD, 3.5, 2.2)
    stall += shaded("M-68 -68H18L8 -44Q-40 -38 -94 -44Z", PAPYRUS, (0, 5), 2.8, stripes) + block(
        -44, 10, 62, 20, 16, WOOD
    )
    wares = place(pot(TURQUOISE, 3), -54, -12, 0.64) + place(pot(outline=3), -26, -12, 0.58) + place(pot(LAPIS), 94, 4)
    return house + roof + gears + door(MUD_BRICK, 46, 0, 26, 46) + stall + wares


def _login_badge():
    disc = shaded(circle(0, 0, 24), GOLD, 3, shine=3) + shaded(circle(0, 0, 18), GO, 3, 2)
    return disc + tube("M-9 0L-3 7L9 -7", WHITE, 5, 1.2)


def sprites():
    box = (-144, -184, 288, 222)
    for name, drawing, points in (
        ("tent", tent(), anchors(102, 150) | {"badge": (0, -132)}),
        ("workshop", workshop(), anchors(88, 164) | {"chimney": (66, -142)}),
    ):
        yield Sprite(f"city/{name}", drawing, box, points)
        yield Sprite(f"city/{name}-highlight", highlighted(drawing), box)
    yield Sprite("city/login-badge", _login_badge(), centred(54))
