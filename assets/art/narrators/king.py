"""The king: broad, round-cheeked and jolly."""

from kit.draw import both_sides, fill, line, place, shaded, shape, tube
from kit.motifs import ground_shadow, lotus, winged_sun
from kit.palette import DUNE, GOLD, HAIR, IVORY, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE, WARM_SHADE, WHITE, darker
from kit.paths import circle, ellipse, symmetric
from narrators.body import Limbs
from narrators.face import eyes, spoken_mouths
from narrators.puppet import Puppet

_SKIN = "#D4935A"
_CREASE = darker(_SKIN, 0.8)
_LIMBS = Limbs(_SKIN, LAPIS, 1.06)
_SHOULDER = (84, -372)


def _nemes():
    stripes = line("".join(f"M-160 {y + 26}Q0 {y - 40} 160 {y + 26}" for y in range(-140, 130, 30)), 15, LAPIS)
    cloth = symmetric("M0 -138C52 -138 88 -120 102 -82C114 -46 136 8 138 44Q136 82 70 110")
    return shaded(cloth, GOLD, 16, 4, stripes + fill(circle(0, 56, 82), "#2B3560"), shine=7, gloss=0.3)


def _diadem():
    band = shaded("M-72 -50Q0 -76 72 -50Q80 -62 70 -76Q0 -102 -70 -76Q-80 -62 -72 -50Z", GOLD, 6, 3.8, shine=4)
    studs = both_sides(shape(circle(34, -73, 4.6), TURQUOISE, 1.8) + shape(circle(57, -67, 4.6), TURQUOISE, 1.8))
    jewel = shaded(circle(0, -76, 15), GOLD, 2, 3.4) + shape(circle(0, -76, 8.5), TERRACOTTA, 2.2)
    return (
        band
        + studs
        + place(lotus(TURQUOISE, PAPYRUS, 2.4), 0, -84, 1.3)
        + jewel
        + fill(circle(-3, -79, 2.6), WHITE, 0.8)
    )


def _head():
    stripes = line("".join(f"M40 {y}q40 8 80 0" for y in range(62, 170, 25)), 12, LAPIS)
    lappet = shaded("M62 20L104 46C104 88 98 124 92 156Q76 170 58 158C63 118 62 80 62 20Z", GOLD, 5, 3.8, stripes)
    ear = shape(ellipse(78, 2, 14, 18), _SKIN, 3.8) + line("M80 -6q7 7 0 15", 2.6, _CREASE)
    plait = line("M-16 98l16 8l16 -8M-18 110l18 8l18 -8", 2.6, "#7A70A4") + line("M-24 127q24 12 48 0", 7, GOLD)
    beard = shaded("M-15 78L-20 134Q0 148 20 134L15 78Z", HAIR, 4, 3.4, plait)
    skull = symmetric("M0 -82C44 -82 68 -62 69 -20C70 0 82 14 81 38C79 72 42 88 0 88")
    brow_shade = fill("M-80 -90H80V-44Q0 -68 -80 -44Z", WARM_SHADE, 0.18)
    face = shaded(skull, _SKIN, 9, 4, brow_shade, strength=0.17) + both_sides(
        fill(ellipse(54, 28, 17, 13), "#EE5F48", 0.4)
    )
    brow = shape("M14 -33C20 -47 44 -48 55 -31C42 -37 30 -35 18 -28Q13 -28 14 -33Z", HAIR, 2, HAIR)
    laugh_lines = line("M51 -3l8 -3M51 3l8 2", 2, _CREASE)
    moustache = shape("M0 27C12 22 24 30 36 30Q44 30 46 23C52 36 40 43 26 41Q10 40 0 35Z", HAIR, 2, HAIR)
    nose = shaded(
        "M-8 2C-10 10 -19 12 -18 21C-16 33 16 33 18 21C19 12 10 10 8 2", "#DA8F5C", (2, 4), 3, ink=_CREASE, strength=0.2
    )
    features = both_sides(brow + laugh_lines + moustache) + nose + fill(ellipse(-5, 15, 5, 3.4), WHITE, 0.35)
    return both_sides(lappet + ear) + beard + face + features + _diadem()


def _eyes():
    lid = line("M-14.5 0C-14 -21 14 -21 15 0", 4)
    opening = "M-14.5 0C-14 -21 14 -21 15 0Q15 9 12 12Q0 10 -12 12Q-15 8 -14.5 0Z"
    return eyes(31, opening, lid, line("M-14 4Q0 -10 15 4", 4.6), "#6B3A1C", 11.5)


def _mouths():
    chin = line("M-7 19q7 4 14 0", 2.4, _CREASE)
    still = {"smile": "M-26 -1Q0 22 26 -1", "closed": "M-18 4Q0 12 18 4", "sad": "M-16 10Q0 -1 16 10"}
    speaking = {name: place(mouth, 0, 3) for name, mouth in spoken_mouths(1).items()}
    return speaking | {name: line(lips, 3.8) + chin for name, lips in still.items()}


def _kilt():
    pleats = both_sides(line("M26 -190L34 -70M52 -190L66 -74M76 -196L92 -82", 2.4, DUNE))
    hem = tube("M-120 -90Q0 -54 120 -90", TURQUOISE, 12, 2.4)
    skirt = shaded(symmetric("M0 -220L94 -220Q106 -150 106 -72Q60 -50 0 -50"), IVORY, 16, 4, pleats + hem)
    stripes = line("".join(f"M-50 {y}H50" for y in range(-160, -60, 28)), 13, LAPIS)
    return skirt + shaded(symmetric("M0 -190L20 -190L38 -72Q20 -62 0 -62"), GOLD, 5, 3.4, stripes)


def _staff():
    ankh = tube("M-20 -424H20M0 -428C-26 -448 -14 -470 0 -470S26 -448 0 -428", GOLD, 9, 3.4)
    bands = line("".join(f"M-5 {y}h10" for y in range(-396, -20, 34)), 3, LAPIS)
    return tube("M0 -4V-424", GOLD, 12, 3.6) + bands + ankh


def _body():
    x, y = _SHOULDER
    feet = ground_shadow(14, 0, 150, 22) + both_sides(place(_LIMBS.foot(), 42, -4))
    tunic = symmetric("M0 -404L82 -392C86 -340 110 -300 108 -246Q106 -214 94 -198Q50 -176 0 -176")
    belly = shaded(tunic, IVORY, 18, 4, tube("M-120 -222Q0 -166 120 -222", TERRACOTTA, 24, 3))
    buckle = place(winged_sun(outline=2.8), 0, -192, 0.8)
    held = place(_staff(), -170) + place(_LIMBS.fist(), -170, y + 78)
    collar = place(_LIMBS.collar(116, 96, 32, (TURQUOISE, GOLD, TERRACOTTA, GOLD)), 0, -394)
    return feet + place(_LIMBS.arm("staff", -1), -x, y) + _kilt() + belly + buckle + held + collar


_ARMS = {pose: _LIMBS.arm(pose, 1, hand) for pose, hand in (("up", "wave"), ("middle", "offer"), ("down", "rest"))}
KING = Puppet("king", _body(), _head(), _nemes(), _SHOULDER, _ARMS, _eyes(), _mouths())


def sprites():
    return KING.sprites()
