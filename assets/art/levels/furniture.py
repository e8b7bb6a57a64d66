"""Large props of the level backdrops. Each stands on the origin, unless it hangs from it."""

from kit.draw import both_sides, dashes, fill, line, place, shaded, shape, tube
from kit.motifs import HIEROGLYPHS, flame, glow, ground_shadow, lotus
from kit.palette import GOLD, INK, LAPIS, PALM, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, WOOD, darker
from kit.paths import circle, ellipse, polar, polyline, rect, symmetric, zigzag
from kit.scenery import pot

OUTLINE = "#8A5A3C"


def inscription(count, colour, step=62, scale=1.1, first=0):
    """Signs that run down from the origin."""
    signs = list(HIEROGLYPHS.values())
    return "".join(place(line(signs[(first + i) % len(signs)], 3, colour), 0, i * step, scale) for i in range(count))


def great_pyramid(lit="#F9DC9C", shade="#D99E62"):
    """700 wide and 430 tall."""
    courses = "".join(f"M{-35 * i} {43 * i - 430}H{13 * i}L{35 * i} {40 * i - 430}" for i in range(2, 10))
    faces = fill("M-350 0L0 -430L130 0Z", lit) + fill("M130 0L0 -430L350 -30V0Z", shade)
    cap = fill("M-63 -353L0 -430L23 -353Z", GOLD) + fill("M23 -353L0 -430L63 -358Z", darker(GOLD, 0.4))
    return faces + line(courses, 2.5, darker(shade), 0.35) + cap


def pack_camel():
    hide, ink = "#D9A05C", "#9A6634"
    legs = tube("M-44 -70L-50 0M34 -70L40 0", darker(hide), 11, 2.4, ink) + tube(
        "M-28 -70V2M20 -70L18 2", hide, 11, 2.4, ink
    )
    body = "M-62 -84C-66 -112 -44 -116 -34 -136C-20 -160 8 -156 20 -130C28 -112 48 -104 54 -126"
    body += (
        "L58 -160C58 -184 88 -186 96 -174C122 -172 122 -148 104 -148L84 -148C86 -100 70 -66 30 -60H-34Q-58 -60 -62 -84Z"
    )
    rug = (
        fill(rect(-38, -160, 62, 72), TERRACOTTA)
        + fill(zigzag(-38, -104, 62, 12), GOLD)
        + line("M-38 -118h62", 5, LAPIS)
    )
    face = (
        fill(ellipse(84, -166, 3.4, 4.4), INK)
        + line("M96 -156q6 3 12 -1", 2, ink)
        + shape("M66 -176l-8 -14l15 8", hide, 2.4, ink)
    )
    tail = tube("M-62 -96Q-76 -86 -72 -62", hide, 4, 2, ink)
    return ground_shadow(8, 2, 84, 13) + legs + tail + shaded(body, hide, 8, 2.4, rug, ink=ink) + face


def stall(cloth, fruit):
    """A market stall, 340 wide and 400 tall."""
    stripes = line("".join(f"M{x * 0.8} -400L{x} -290" for x in range(-142, 170, 95)), 44, cloth)
    awning = "M-136 -400H136L170 -312" + "a24.3 22 0 0 1 -48.6 0" * 7 + "Z"
    poles = tube("M-146 0V-320M146 0V-320", WOOD, 9, 2.4, OUTLINE)
    hanging = line("M-70 -300v44M60 -300v26", 2.4, OUTLINE) + tube(
        "M-70 -246v.1M-70 -222v.1M60 -264v.1M60 -240v.1", GOLD, 20, 2, OUTLINE
    )
    hem = fill(zigzag(-160, -34, 320, 24, 32), PAPYRUS)
    table = shaded(rect(-158, -112, 316, 108, 8), darker(cloth, 0.15), (16, 6), 2.4, hem, ink=OUTLINE)
    wares = ""
    for x, colour in zip((-96, 0), fruit):
        heap = ((-24, -148), (0, -148), (24, -148), (-12, -168), (12, -168), (0, -187))
        wares += "".join(shape(circle(x + across, y, 13), colour, 2, darker(colour, 0.6)) for across, y in heap)
        wares += place(shaded("M-42 -34H42Q38 0 26 0H-26Q-38 0 -42 -34Z", "#D9A05C", 6, 2.4, ink=OUTLINE), x, -110)
    wares += place(pot(TURQUOISE, 1.2), 98, -110, 2.1)
    return (
        ground_shadow(20, 0, 200, 26)
        + poles
        + hanging
        + table
        + wares
        + shaded(awning, PAPYRUS, (0, 8), 2.4, stripes, ink=OUTLINE)
    )


def great_obelisk(stone="#F6CFA8"):
    """130 wide and 700 tall."""
    shaft = shaded("M-50 -50L-34 -620H34L50 -50Z", stone, (22, 0), 2.6, ink=OUTLINE)
    cap = shaded("M-34 -620L0 -700L34 -620Z", GOLD, (16, 0), 2.6, ink=OUTLINE)
    plinth = shaded(
        rect(-66, -56, 132, 56, 4), darker(stone, 0.15), (22, 0), 2.6, line("M-66 -38h132", 8, LAPIS), ink=OUTLINE
    )
    return (
        ground_shadow(30, 0, 110, 16) + shaft + place(inscription(8, darker(stone, 0.55), 64), -8, -562) + cap + plinth
    )


def great_column(height, stone="#F3D9A8"):
    """A painted lotus column, 100 thick."""
    bands = "".join(
        line(f"M-60 {150 - height + i * 15}h120", 10, c) for i, c in enumerate((LAPIS, TERRACOTTA, TURQUOISE))
    )
    leaves = fill(zigzag(-54, -90, 108, 90, 27), PALM) + place(
        inscription(int(height / 62) - 5, darker(stone, 0.5)), -8, 250 - height
    )
    shaft = shaded(f"M-52 0L-44 {130 - height}H44L52 0Q0 14 -52 0Z", stone, (22, 0), 2.6, bands + leaves, ink=OUTLINE)
    petals = fill(zigzag(-90, 10, 180, 124, 45), TURQUOISE) + fill(zigzag(-67, 70, 134, 64, 45), GOLD)
    capital = shaded(symmetric("M0 0L96 0Q92 24 70 48Q48 80 44 134"), "#F29A76", (22, 0), 2.6, petals, ink=OUTLINE)
    return shaft + place(capital, 0, -height)


def hanging_lamp(drop):
    bowl = shaded("M-42 0H42Q36 34 0 34Q-36 34 -42 0Z", GOLD, 7, 2.4, line("M-42 12h84", 5, TERRACOTTA), ink=OUTLINE)
    chains = line(f"M0 {-drop}V-84M-38 0L0 -84L38 0", 2.6, "#D9A84C")
    return place(glow(0, -14, 110, opacity=0.45) + chains + place(flame(), scale=1.4) + bowl, 0, drop)


def waterfall(height):
    """It pours from the origin into its foam."""
    sheet = shape(f"M-38 0Q0 -12 38 0L48 {height}H-48Z", "#8FE0E6", 3, "#DFFAF6")
    streaks = dashes(f"M-20 14L-26 {height}M4 50V{height}M22 24L29 {height}", 4, "#F2FFFC", 54, 46, "round")
    foam = "".join(circle(x, height - rise, 22 + rise / 2) for x, rise in ((-56, 0), (-22, 10), (20, 12), (56, 0)))
    return sheet + streaks + fill(foam, WHITE)


def vine(length, blossom):
    """It hangs from the origin."""
    leaves = "".join(ellipse((-1) ** i * 9, 12 + i * 17, 12, 8) for i in range(length // 17))
    flowers = "".join(circle((-1) ** i * 6, 30 + i * 44, 6) for i in range(length // 44))
    return shape(leaves, PALM, 1.6, "#3C8A48") + fill(flowers, blossom)


def flamingo():
    pink, ink = "#F9A3A8", "#C4606E"
    legs = line("M0 -84V0M6 -84L32 -56L2 -48", 4, ink) + line(ellipse(0, 0, 30, 6), 2.4, WHITE, 0.7)
    neck = tube("M30 -112C70 -130 14 -166 34 -196Q44 -208 56 -198", pink, 12, 2.2, ink)
    body = shaded("M-60 -92C-40 -140 40 -146 42 -106C40 -74 -14 -74 -60 -92Z", pink, 7, 2.2, ink=ink)
    beak = shape("M58 -204Q80 -198 74 -174Q68 -188 55 -192Z", PAPYRUS, 2, ink) + fill(circle(49, -201, 2.6), INK)
    return legs + neck + body + line("M-30 -102Q0 -88 20 -110", 2.2, ink) + beak


def firework(colour, radius):
    """It bursts around the origin."""
    rays = "".join(polyline([polar(radius * 0.35, angle), polar(radius * 0.8, angle)]) for angle in range(0, 360, 30))
    sparks = "".join(circle(*polar(radius, angle), radius / 18) for angle in range(15, 360, 30))
    return glow(0, 0, radius, colour, 0.35) + line(rays, radius / 16, colour) + fill(sparks, "#FFF6D2")


def trophy():
    handles = both_sides(tube("M44 -150C96 -156 84 -92 30 -90", GOLD, 8, 2.4, OUTLINE))
    cup = symmetric("M0 -170L54 -170C54 -100 34 -76 10 -66L10 -34L38 -20L38 0")
    return (
        handles
        + shaded(cup, GOLD, 12, 2.4, shine=6, ink=OUTLINE)
        + place(lotus(TURQUOISE, WHITE, 1.6, OUTLINE), 0, -104, 1.3)
    )
