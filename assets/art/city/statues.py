"""The figures on the temples' roofs, each standing on the origin. In a ruin they have fallen asleep."""

from city.masonry import GOLDEN, RUIN
from kit.draw import both_sides, fill, line, place, shaded, shape, tube
from kit.motifs import lotus
from kit.palette import INK, LAPIS, TERRACOTTA, WHITE, mix
from kit.paths import circle, ellipse, star, symmetric


def _hide(stage):
    return mix(stage.wall, stage.metal, 0.4)


def _eyes(stage, apart, y):
    if stage is RUIN:
        return both_sides(line(f"M{apart - 6} {y}q6 6 12 0", 2.4))
    eye = fill(ellipse(apart, y, 4.6, 5.8), INK) + line(f"M{apart + 2} {y - 2}l7 -2", 2)
    cheek = fill(ellipse(apart + 6, y + 10, 4.5, 2.8), TERRACOTTA, 0.5)
    return both_sides(eye + cheek) + fill(circle(-apart - 1.4, y - 2.2, 1.9) + circle(apart - 1.4, y - 2.2, 1.9), WHITE)


def cat_head(stage):
    head = symmetric("M0 -48L11 -47Q19 -62 29 -66Q34 -50 30 -36C40 -12 18 0 0 0")
    ear = fill("M17 -45L26 -57L26 -40Z", stage.paint if stage is RUIN else "#F2A08A")
    muzzle = line("M0 -16Q3 -8 9 -13M28 -18l12 -2M27 -13l11 2", 1.8)
    nose = shape("M-4 -20H4L0 -15Z", stage.paint, 1.5)
    return shaded(head, _hide(stage), 6, shine=3) + both_sides(ear + muzzle) + _eyes(stage, 14, -27) + nose


def cat_body(stage):
    tail = tube("M24 -6C58 -4 54 -32 46 -44", _hide(stage), 9)
    body = shaded(symmetric("M0 -68L17 -66C20 -46 38 -30 34 -10Q33 2 20 2"), _hide(stage), 9)
    legs = both_sides(shape("M3 -34V-3Q3 4 11 4Q20 4 17 -5L18 -34", _hide(stage), 2.4))
    collar = shape("M-21 -62Q0 -52 21 -62L23 -50Q0 -34 -23 -50Z", LAPIS if stage is GOLDEN else stage.paint, 2.4)
    return tail + body + legs + collar + shape(circle(0, -41, 5), stage.inlay, 2)


def sphinx_head(stage):
    cloth = symmetric("M0 -78C22 -78 32 -66 42 -30Q40 -20 28 -16L26 8L12 8L10 -10")
    stripes = line("".join(f"M-50 {y + 8}Q0 {y - 10} 50 {y + 8}" for y in range(-68, 10, 13)), 6, stage.paint)
    face = shaded(symmetric("M0 -56L23 -54C28 -24 16 -10 0 -10"), _hide(stage), 4, 2.6)
    band = shape("M-25 -50V-58Q0 -66 25 -58V-50Q0 -57 -25 -50Z", stage.metal, 2.2)
    features = _eyes(stage, 10.5, -37) + line("M-6 -22Q0 -16 6 -22M-1.5 -28h3", 2)
    return shaded(cloth, stage.inlay, 6, 3, stripes) + face + band + shape(circle(0, -61, 5), stage.paint, 2) + features


def sphinx(stage):
    """It lies to the left and turns its face to us."""
    hide = _hide(stage)
    tail = tube("M70 -14C92 -14 92 -40 82 -50", hide, 6) + shape(ellipse(80, -55, 7, 9), stage.paint, 2.4)
    body = shaded("M-62 0V-44H-6C20 -42 30 -58 54 -54C80 -48 82 -16 72 0Z", hide, 8, shine=3)
    haunch = shape("M56 -40C34 -42 28 -26 36 -15H24C12 -15 12 1 22 1H62", hide, 2.6)
    paw = shaded("M14 -19H-36C-50 -19 -50 1 -38 1H10Q20 -6 14 -19Z", hide, 4, 2.6) + line("M-38 1v-7M-31 1v-7", 1.8)
    return tail + body + haunch + place(paw, -44, -3) + place(paw, -22, 2) + place(sphinx_head(stage), -34, -32)


def barque(stage):
    stripe = line("M-88 -46C-76 -12 -40 -11 0 -11S76 -12 88 -46", 5, stage.paint)
    hull = shaded(symmetric("M0 -26C40 -26 72 -28 80 -62L92 -60C90 -12 54 4 0 4"), stage.metal, (5, 6), 3, stripe)
    return hull + both_sides(place(lotus(stage.paint, stage.inlay, 3.4), 86, -58, 0.64, 8))


def sun_face(stage):
    """Unlike the others, it is drawn around the origin."""
    rays = shape(star(0, 0, 45, 31, 12), stage.metal, 2.4)
    disc = shaded(circle(0, 0, 30), stage.wall if stage is RUIN else mix(stage.wall, "#FFC23A", 0.6), 6, shine=3)
    return rays + disc + _eyes(stage, 11, -5) + line("M-8 9Q0 17 8 9", 2.2)
