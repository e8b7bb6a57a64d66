"""What happens to the buildings.

"city/scaffold" stands on a building's pivot and is as tall as its anchor "top": stretch it to the building's "top".
"city/smoke" and "city/smoke-forward" are single puffs around their pivots, to swell and fade behind and before it.
"city/torch-on" and "city/torch-off" stand on a building's torch anchors. "city/dust" and "city/fire" stand on the
ground in an earthquake; mirror the fire now and then to make it flicker.
"city/hammer" swings about its grip while the scaffold stands, and "city/star" flies out of the finished building.
"city/arena-sign" takes the place of a digit on the arena's scroll. "city/next" has its tip on the building to visit.
"""

from city.masonry import block
from interface.symbols import SYMBOLS
from kit.draw import fill, line, place, shaded, shape, tube
from kit.motifs import flame, ground_shadow
from kit.palette import BRONZE, DUNE, GOLD, PAPYRUS, SAND, TERRACOTTA, TURQUOISE, WHITE, WOOD, darker
from kit.paths import circle, polar, rect, star, zigzag
from kit.sprite import Sprite, centred, standing

TIMBER = "#D9A05C"


def torch(lit):
    bowl = shaded("M-12 -40H12Q10 -28 0 -28Q-10 -28 -12 -40Z", BRONZE, 3, 2.4)
    fire = place(flame(), 0, -40) if lit else shape("M-8 -40Q0 -49 8 -40Z", "#6B5A52", 2)
    return ground_shadow(0, 0, 15, 5) + tube("M0 0V-30", WOOD, 4, 2.2) + fire + bowl


def scaffold():
    poles = tube("".join(f"M{x} 14V-216" for x in (-116, -34, 48, 130)), TIMBER, 6, 2.4)
    braces = tube("M-116 -4L-34 -66M48 -66L130 -4M-34 -74L48 -134M48 -142L130 -200", WOOD, 3.5, 2)
    hem = fill(zigzag(-120, -112, 90, 12), TURQUOISE) + line("M-120 -98h90", 4, TERRACOTTA)
    sheet = shaded("M-114 -198H-36Q-30 -140 -38 -90Q-76 -82 -112 -92Q-120 -140 -114 -198Z", PAPYRUS, 9, 2.4, hem)
    decks = "".join(shaded(rect(-128, y, 270, 11, 3), TIMBER, (0, 4), 2.4) for y in (-72, -140, -204))
    knots = "".join(f"M{x - 5} {y}l10 11m0 -11l-10 11" for x in (-116, -34, 48, 130) for y in (-72, -140, -204))
    rungs = "".join(f"M{-12 + i * 2} {6 - i * 17}h26" for i in range(6))
    ladder = tube(f"M-14 20L0 -92M12 20L26 -92{rungs}", TIMBER, 3.5, 2)
    hoist = line("M90 -128v26m-13 14l13 -14l13 14", 2) + block(88, -76, 26, 14, 10, SAND, outline=2.4)
    return braces + poles + decks + sheet + line(knots, 2.4, PAPYRUS) + ladder + hoist


def puff(colour, lobes=8, curled=True):
    """A round cloud of smoke or dust."""
    radius = 56
    points = [polar(radius * (1 + i % 3 * 0.07), 360 * i / lobes + i % 2 * 7) for i in range(lobes + 1)]
    lobe = radius * 3.4 / lobes
    edge = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    edge += "".join(f"A{lobe:.1f} {lobe:.1f} 0 0 1 {x:.1f} {y:.1f}" for x, y in points[1:-1] + points[:1]) + "Z"
    curls = line("M-30 -6a14 14 0 0 1 22 -16M8 22a13 13 0 0 0 22 -12", 3, darker(colour, 0.3)) if curled else ""
    return shaded(edge, colour, 11, 2.4, curls, ink=darker(colour, 0.45))


def dust():
    billows = ((-4, -82, 0.8), (-70, -38, 0.62), (70, -42, 0.68), (0, -36, 0.66))
    grit = fill("".join(circle(x, y, size) for x, y, size in ((-92, -104, 6), (84, -116, 5), (-62, -134, 4))), DUNE)
    return grit + "".join(place(puff(SAND), x, y, scale) for x, y, scale in billows)


def _fire():
    return place(flame(), -26, 0, 1.7, -12) + place(flame(), 28, 0, 1.9, 10, True) + place(flame(), 0, 2, 3)


def next_arrow():
    outline = "M0 0L-33 -36H-15V-70H15V-36H33Z"
    return line(outline, 16, WHITE) + shaded(outline, TERRACOTTA, 6, 3.4)


def sprites():
    yield Sprite("city/torch-on", torch(True), standing(58, 84, 8))
    yield Sprite("city/torch-off", torch(False), standing(58, 84, 8))
    yield Sprite("city/scaffold", scaffold(), (-134, -226, 282, 254), {"top": (10, -204)})
    yield Sprite("city/smoke", puff("#EFE3D0"), centred(170))
    yield Sprite("city/smoke-forward", puff("#FFFBF0", lobes=7), centred(170))
    yield Sprite("city/dust", dust(), standing(260, 156, 20))
    yield Sprite("city/fire", _fire(), standing(176, 126, 44))
    yield Sprite("city/hammer", place(SYMBOLS["build"], 0, -28, 1, -35), standing(56, 68, 16))
    yield Sprite("city/star", shaded(star(0, 0, 24, 12), GOLD, 4, 2.4, ink=darker(GOLD, 0.6)), centred(54))
    yield Sprite("city/arena-sign", place(SYMBOLS["board"], scale=0.85), centred(66))
    yield Sprite("city/next", next_arrow(), standing(96, 84, 14))
