"""The queen: slender, with a heart-shaped face and kohl-lined eyes."""

from kit.draw import both_sides, fill, line, place, shaded, shape, tube
from kit.motifs import ground_shadow, lotus
from kit.palette import GOLD, HAIR, INK, IVORY, LAPIS, PALM, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, darker
from kit.paths import circle, ellipse, symmetric, zigzag
from narrators.body import Limbs
from narrators.face import eyes, spoken_mouths
from narrators.puppet import Puppet

_SKIN = "#EDB47E"
_CREASE = darker(_SKIN, 0.85)
_LIPS = "#D4483E"
_SHEEN = "#625A86"
_LIMBS = Limbs(_SKIN, TERRACOTTA, 0.9)
_SHOULDER = (-62, -378)


def _hair():
    plaits = both_sides(line("M84 -30Q92 40 92 104M70 20Q76 60 74 108M54 60V112", 2.5, _SHEEN))
    beads = both_sides("".join(shape(ellipse(x, y, 8, 10), GOLD, 2.6) for x, y in ((100, 106), (83, 112), (65, 116))))
    mass = symmetric("M0 -104C70 -104 98 -58 100 10Q102 60 108 100Q86 114 36 112")
    return shaded(mass, HAIR, 10, 4, plaits, shine=7, gloss=0.16) + beads


def _coronet():
    def petal(angle, length, inlay):
        leaf = symmetric(f"M0 {-length}C22 {26 - length} 24 {56 - length} 12 -56")
        heart = fill(symmetric(f"M0 {22 - length}Q12 {50 - length} 3 -56"), inlay)
        return place(
            shaded(leaf, GOLD, 5, 3.4, heart) + shape(circle(0, -length - 3, 7), PAPYRUS, 3),
            angle / 2,
            -18,
            angle=angle,
        )

    petals = "".join(
        petal(side * angle, length, inlay)
        for angle, length, inlay in ((38, 118, TERRACOTTA), (19, 130, TURQUOISE))
        for side in (-1, 1)
    )
    band = shaded("M-80 -48Q0 -84 80 -48Q85 -62 76 -72Q0 -108 -76 -72Q-85 -62 -80 -48Z", LAPIS, 5, 3.8)
    jewel = shape(circle(0, -78, 13), GOLD, 3) + fill(circle(0, -78, 6.5), TERRACOTTA)
    return (
        petals
        + petal(0, 140, TERRACOTTA)
        + band
        + jewel
        + both_sides(fill(circle(31, -75, 4.5) + circle(58, -67, 4.5), GOLD))
    )


def _head():
    skull = symmetric("M0 -76C46 -76 68 -54 68 -6C68 26 56 48 34 66Q16 80 0 80")
    face = shaded(skull, _SKIN, 8, 4, strength=0.16) + both_sides(fill(ellipse(43, 28, 13, 8), "#F0654E", 0.4))
    fringe = fill(
        "M-72 18C-88 -66 -40 -88 0 -88C40 -88 88 -66 72 18Q66 -18 58 -42Q22 -46 0 -62Q-22 -46 -58 -42Q-66 -18 -72 18Z",
        HAIR,
    )
    brow = shape("M17 -34Q36 -42 52 -27Q35 -38 17 -32Z", HAIR, 2, HAIR)
    earring = (
        line("M69 20v14", 3, GOLD) + shape(circle(70, 45, 11), GOLD, 2.8) + shape(circle(70, 45, 4.6), TURQUOISE, 1.8)
    )
    nose = line("M-5 24Q0 29 5 24", 2.8, _CREASE) + fill(ellipse(-1.5, 18, 3.4, 2.4), WHITE, 0.4)
    return face + fringe + both_sides(brow + earring) + nose + _coronet()


def _eyes():
    opening = "M-17 7C-15 -17 14 -19 20 0C16 14 -6 16 -17 7Z"
    kohl = shape("M-18 7C-16 -21 12 -22 21 -4L31 -9Q28 1 19 3C13 -16 -14 -15 -18 7Z", INK, 1.4) + line(
        "M14 -11q6 -1 9 -6", 2.6
    )
    powder = fill("M-17 2C-16 -25 16 -27 25 -7L20 -3C12 -20 -14 -18 -17 2Z", TURQUOISE, 0.75)
    shut = fill("M-17 3C-12 -16 16 -18 22 -1Q2 16 -17 3Z", TURQUOISE, 0.6) + line(
        "M-17 3Q2 16 21 0l8 -5M12 7l4 6M3 9l1 7", 3.8
    )
    return eyes(31, opening, powder + kohl, shut, "#2F8F7A", 13.5)


def _mouths():
    def lips(width, lift):
        outline = f"M{-width} {-lift}Q-8 -2 -5 -4L0 -2L5 -4Q8 -2 {width} {-lift}Q10 13 0 13Q-10 13 {-width} {-lift}Z"
        parting = line(f"M{-width} {-lift}Q0 {6 + lift} {width} {-lift}", 2.4, "#8E2626")
        return fill(outline, _LIPS) + parting + fill(ellipse(-3, 8.5, 4, 1.5), WHITE, 0.4)

    speaking = {name: place(mouth, 0, -2) for name, mouth in spoken_mouths(0.72, _LIPS, 5.4).items()}
    return speaking | {"smile": lips(21, 5), "closed": lips(16, 0), "sad": lips(15, -7)}


def _gown():
    pleats = both_sides(line("M22 -240Q36 -140 32 -50M42 -240Q62 -150 60 -54", 2.4, darker(TURQUOISE, 0.45)))
    hem = tube("M-110 -56Q0 -26 110 -56", GOLD, 20, 2.6) + fill(zigzag(-60, -50, 120, 13, 20), TERRACOTTA)
    outline = symmetric(
        "M0 -404L60 -394C70 -340 50 -300 50 -268C54 -236 74 -210 74 -168C74 -120 76 -80 90 -36Q50 -20 0 -20"
    )
    dress = shaded(outline, TURQUOISE, 14, 4, pleats + hem + tube("M-70 -268Q0 -248 70 -268", GOLD, 15, 3))
    sash = shaded("M2 -256C18 -220 26 -170 26 -120L16 -130L5 -116C8 -170 4 -220 -4 -256Z", IVORY, 3, 3)
    return dress + both_sides(sash) + shape(circle(0, -258, 13), GOLD, 3) + fill(circle(0, -258, 6), TERRACOTTA)


def _body():
    x, y = _SHOULDER
    feet = ground_shadow(12, 0, 124, 20) + both_sides(place(_LIMBS.foot(), 26, -2, 0.9))
    collar = place(_LIMBS.collar(90, 66, 20, (TERRACOTTA, GOLD, LAPIS, GOLD)), 0, -398)
    stem = tube("M0 36V-34", PALM, 6, 2.8) + place(lotus("#F7A1A8", WHITE, 2.2), 0, -30, 1.25)
    flower = place(stem + _LIMBS.fist(), 14, -296, angle=8)
    return feet + _gown() + place(_LIMBS.arm("across", 1), -x, y) + collar + flower


_ARMS = {pose: _LIMBS.arm(pose, -1, hand) for pose, hand in (("up", "point"), ("middle", "offer"), ("down", "rest"))}
QUEEN = Puppet("queen", _body(), _head(), _hair(), _SHOULDER, _ARMS, _eyes(), _mouths())


def sprites():
    return QUEEN.sprites()
