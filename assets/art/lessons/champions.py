"""The sixteen champions of level 9. Each is put together from a few traits, and can be told by the outline alone."""

from typing import NamedTuple

from interface.listing import icon_sprites
from kit.draw import both_sides, clip, dashes, fill, line, place, shaded, shape, tube
from kit.motifs import sparkle
from kit.palette import GOLD, INK, LAPIS, NIGHT, PALM, PAPYRUS, TERRACOTTA, TURQUOISE, VIOLET, WHITE, darker, lighter
from kit.paths import centred_rect, circle, ellipse, polar, rect, star, symmetric

_LINE = 2.4
_FAIR, _ROSY, _OLIVE, _TAN, _BROWN, _DEEP = "#FBD9B8", "#F4C2A0", "#E6B680", "#D69A62", "#B0744A", "#8A5636"
_BLACK, _CHESTNUT, _GINGER, _BLOND, _GREY, _SNOW = "#3A2E44", "#7A4628", "#E07A30", "#F6CE5C", "#AEB4C2", "#F6F4F0"
_ROUND = symmetric("M0 -38C22 -38 31 -24 31 -4C31 18 18 29 0 29")
_LONG = symmetric("M0 -40C20 -40 27 -26 27 -6C27 16 16 33 0 33")
_SQUARE = symmetric("M0 -38C22 -38 30 -28 30 -8L30 12Q28 31 0 31")
_HEART = symmetric("M0 -38C22 -38 30 -24 29 -4C28 14 12 29 0 29")


class Champion(NamedTuple):
    """`behind` and `front` are drawings under and over the head."""

    name: str
    backdrop: str
    skin: str
    face: str
    clothes: str
    behind: str
    front: str
    laughing: bool = False
    lashes: bool = False


def _mass(path, colour, inside=""):
    return shaded(path, colour, 4, _LINE, inside, shine=2.5, gloss=0.22)


def _curls(colour, spots, radius):
    balls = "".join(circle(x, y, radius) for x, y in spots)
    return (
        line(balls, 2 * _LINE)
        + fill(balls, colour)
        + line("".join(f"M{x - 4:.0f} {y:.0f}a4 4 0 0 1 5 -4" for x, y in spots), 1.6, lighter(colour, 0.3))
    )


def _ring(radius, angles):
    return [polar(radius, angle, 0, -10) for angle in angles]


def _side_parting(colour):
    return _mass(
        "M-31 -6C-42 -40 -16 -52 2 -48C28 -54 42 -32 31 -6Q28 -22 16 -29Q-4 -18 -24 -24Q-29 -16 -31 -6Z", colour
    )


def _centre_parting(colour):
    return _mass(symmetric("M0 -46C28 -48 38 -26 32 -2Q24 -22 0 -30"), colour)


def _fringe(colour):
    return _mass(symmetric("M0 -48C28 -48 36 -30 33 -16Q16 -21 0 -20"), colour)


def _spikes(colour):
    return _mass(
        "M-30 -8L-40 -30L-29 -31L-32 -50L-16 -44L-8 -61L3 -47L18 -58L21 -42L38 -44"
        "L32 -29L40 -24L30 -8L22 -26L10 -22L2 -28L-10 -22L-21 -27Z",
        colour,
    )


def _glasses(colour, lens=circle(13, -5, 10.5)):
    return both_sides(fill(lens, WHITE, 0.25) + line(lens + "M24 -7l6 -2M0 -7h2", 2.6, colour))


def _moustache(colour, half="M0 7C10 2 14 12 24 5C24 18 8 18 0 12Z"):
    return both_sides(shape(half, colour, 2))


def _beard(colour, length):
    mouth = shape("M-8 16Q0 26 8 16Z", "#A8403C", 1.8)
    return _mass(symmetric(f"M0 12Q22 12 30 -2C36 24 18 {length - 6} 0 {length}"), colour) + mouth + _moustache(colour)


def _earrings():
    return both_sides(tube(circle(32, 13, 5), GOLD, 2.2, 1.2))


def _shirt(colour, trim=""):
    return shaded(symmetric("M0 40L12 33C36 36 52 44 56 76"), colour, 7, _LINE, trim)


def _suit(colour, tie, bow=False):
    knot = "M0 45L-13 38V52L13 38V52Z" if bow else "M0 40L-5 46L-7 70H7L5 46Z"
    return _shirt(colour, shape("M-15 30L0 74L15 30Z", WHITE, 2)) + shape(knot, tie, 2)


def _necklace(colour, beads):
    return _shirt(colour, dashes("M-22 38Q0 66 22 38", 7, beads, 0.1, 8, "round"))


def _top_hat():
    crown = _mass("M-22 -30L-25 -62H25L22 -30Z", NIGHT, line("M-30 -37H30", 8, TERRACOTTA))
    return (
        crown
        + _mass(rect(-39, -33, 78, 9, 4.5), NIGHT)
        + line(circle(12, -5, 10) + "M21 0Q30 20 24 36", 2.4, "#D99A1C")
    )


def _turban():
    folds = line("M-36 -26Q-10 -30 20 -58M36 -26Q14 -30 0 -38M-34 -42Q-14 -44 0 -60", 2, darker(TERRACOTTA, 0.6))
    return _mass(symmetric("M0 -60C34 -60 46 -34 31 -10Q18 -24 0 -27"), TERRACOTTA, folds) + shape(
        ellipse(0, -35, 6, 7), TURQUOISE, 2
    )


def _captains_cap():
    cap = _mass("M-29 -28L-39 -46Q0 -66 39 -46L29 -28Z", WHITE) + shape(star(0, -43, 8, 4), GOLD, 1.6)
    return cap + _mass("M-30 -32H30L33 -22Q0 -10 -33 -22Z", NIGHT)


def _headscarf():
    opening = ellipse(0, -1, 26, 28)  # Wound against the cloth, so it cuts a hole.
    cloth = symmetric("M0 -48C32 -48 40 -20 38 4C38 26 30 34 34 44Q16 58 0 58")
    return (
        shape(cloth + opening, TURQUOISE, _LINE)
        + dashes("M-29 -16C-22 -44 22 -44 29 -16", 4, GOLD, 0.1, 8, "round")
        + line("M-22 34Q0 48 26 30", 2, darker(TURQUOISE, 0.5))
    )


def _fur_hat():
    return _mass("M-28 -34C-28 -64 28 -64 28 -34Z", LAPIS) + _curls(
        "#E8D8C0", [(x, -32 + abs(x) / 5) for x in range(-28, 29, 14)], 10
    )


def _beret():
    return tube("M-2 -54l2 -6", TERRACOTTA, 3, 2) + _mass(
        "M-30 -22C-58 -34 -24 -58 4 -55C34 -54 40 -36 28 -28Q0 -36 -30 -22Z", TERRACOTTA
    )


def _wreath():
    return "".join(
        place(shape(ellipse(0, 0, 8, 4), PALM, 1.6), *polar(33, a, 0, -8), angle=a + a / abs(a) * -30)
        for a in (-75, 75, -55, 55, -35, 35, -15, 15)
    )


def _baseball_cap():
    return _mass("M-31 -20C-32 -60 32 -60 31 -20Q0 -28 -31 -20Z", PALM) + _mass(
        "M-8 -26Q30 -36 54 -20Q30 -12 -8 -26Z", GOLD
    )


def _champions():
    freckles = fill(
        "".join(circle(side * x, y, 1.1) for side in (-1, 1) for x, y in ((15, 6), (20, 8), (17, 10))), "#B8683C"
    )
    braids = both_sides(_curls(_GINGER, ((34, 6), (37, 19), (39, 32)), 8) + shape("M39 40l-8 13h16Z", LAPIS, 2))
    stripes = line("M-60 48H60M-60 60H60", 6, LAPIS)
    bob = _mass(symmetric("M0 -46C36 -46 42 -10 41 22Q30 30 14 26"), _BLACK)
    waves = _mass(symmetric("M0 -46C38 -48 38 -14 42 4C52 22 38 30 46 46Q24 58 10 40"), _BLOND)
    tiara = shape("M-18 -42L-20 -57L-9 -50L0 -62L9 -50L20 -57L18 -42Q0 -47 -18 -42Z", GOLD, 2)
    return (
        Champion(
            "fennimar",
            "#BFE0F2",
            _ROSY,
            _SQUARE,
            _suit("#7A5A44", NIGHT, bow=True),
            _curls(_GREY, _ring(30, (-95, -68, 68, 95)), 9),
            _beard(_GREY, 50),
        ),
        Champion("gundarel", "#FBD9A4", _FAIR, _LONG, _suit(NIGHT, TERRACOTTA), "", _top_hat() + _moustache(_CHESTNUT)),
        Champion(
            "olsmere",
            "#CFEAB4",
            _FAIR,
            _ROUND,
            _shirt(WHITE, stripes),
            braids,
            _centre_parting(_GINGER) + freckles,
            True,
            True,
        ),
        Champion("varnoth", "#D8D0F6", _BROWN, _LONG, _necklace(PAPYRUS, GOLD), "", _beard(_BLACK, 42) + _turban()),
        Champion(
            "imbry",
            "#FFE49A",
            _DEEP,
            _ROUND,
            _necklace(TERRACOTTA, WHITE),
            _curls(_BLACK, _ring(36, range(-110, 111, 22)), 15),
            _curls(_BLACK, _ring(29, range(-60, 61, 30)), 8) + _earrings(),
            True,
            True,
        ),
        Champion(
            "querrand",
            "#B8EAE0",
            _ROSY,
            _LONG,
            _suit(PALM, GOLD, bow=True),
            place(_spikes(_SNOW), 0, 10, (1.35, 1.15)),
            _glasses(INK) + _moustache(_SNOW),
        ),
        Champion(
            "mirthane",
            "#FAD0D4",
            _OLIVE,
            _HEART,
            _necklace(LAPIS, GOLD),
            bob,
            _fringe(_BLACK) + line("M-24 -34Q0 -48 24 -34", 5, TERRACOTTA),
            lashes=True,
        ),
        Champion("ost", "#9ED4EC", _ROSY, _SQUARE, _suit(LAPIS, GOLD), "", _beard(_GINGER, 38) + _captains_cap()),
        Champion(
            "sarvello",
            "#E8E0A8",
            _TAN,
            _LONG,
            _shirt(NIGHT, line("M-18 38Q0 52 18 38M10 46l8 22", 9, GOLD)),
            "",
            _side_parting(_BLACK) + _beret() + _moustache(_BLACK, "M0 8Q14 12 24 0Q24 16 0 12Z"),
        ),
        Champion("yorvane", "#FBD0B4", _TAN, _HEART, _shirt(VIOLET), "", _headscarf(), lashes=True),
        Champion(
            "haldrow",
            "#D4E8F6",
            _FAIR,
            _SQUARE,
            _shirt(TERRACOTTA, dashes("M-60 56H60", 7, WHITE, 7, 7)),
            "",
            _fur_hat() + _moustache(_BLOND, "M0 6C14 2 22 10 22 26Q12 14 0 13Z"),
        ),
        Champion(
            "westrin",
            "#F6C8A0",
            _DEEP,
            _SQUARE,
            _suit(TURQUOISE, NIGHT),
            "",
            _mass("M-30 -12L-29 -50Q0 -57 29 -50L30 -12L24 -27H-24Z", _BLACK) + _glasses(GOLD, rect(3, -13, 21, 16, 4)),
            True,
        ),
        Champion(
            "nellagar",
            "#E4CCF0",
            _OLIVE,
            _ROUND,
            _necklace("#C8508C", WHITE),
            _mass(circle(0, -49, 14), _SNOW),
            _centre_parting(_SNOW) + _glasses(VIOLET),
            lashes=True,
        ),
        Champion(
            "pollerit",
            "#FFF0A8",
            _BROWN,
            _ROUND,
            _shirt(LAPIS, shape(star(0, 56, 9, 4), GOLD, 1.6)),
            _curls(_CHESTNUT, _ring(30, (-80, 80)), 8),
            _baseball_cap(),
            True,
        ),
        Champion(
            "ebrill",
            "#B8D8F6",
            _FAIR,
            _HEART,
            _necklace(PALM, TERRACOTTA),
            waves,
            _side_parting(_BLOND) + tiara,
            lashes=True,
        ),
        Champion(
            "tiverun",
            "#F6B8B0",
            _OLIVE,
            _HEART,
            _shirt(WHITE, line("M-40 36L30 80", 14, VIOLET)),
            "",
            _spikes(_CHESTNUT) + _wreath(),
            True,
        ),
    )


def _features(champion):
    eye = (
        fill(ellipse(12, -5, 5.6, 6.2), WHITE)
        + fill(ellipse(11.6, -4.6, 3.9, 4.8), "#33221A")
        + line("M7 -16Q12 -19 18 -16", 2.2)
    )
    eye += line("M6.5 -8Q12 -14 18 -7l3 -3", 1.8) if champion.lashes else ""
    cheek = fill(ellipse(20, 8, 5.5, 3.6), TERRACOTTA, 0.35)
    grin = "M-10 13Q0 15 10 13Q8 24 0 24Q-8 24 -10 13Z"
    laugh = fill(grin, "#A8403C") + clip(grin, fill(rect(-10, 12, 20, 5.5), WHITE)) + line(grin, 1.8)
    mouth = laugh if champion.laughing else line("M-8 16Q0 23 8 16", 2.4, "#A8302C" if champion.lashes else INK)
    gleams = fill(circle(-13, -6.6, 1.5) + circle(10.4, -6.6, 1.5), WHITE)
    return both_sides(eye + cheek) + gleams + line("M-3 5Q0 8 3 5", 2, darker(champion.skin, 0.7)) + mouth


def _portrait(champion):
    neck = shape(rect(-11, 20, 22, 28), darker(champion.skin), _LINE)
    ears = both_sides(shape(ellipse(30, 0, 6, 7.5), champion.skin, _LINE))
    head = ears + shaded(champion.face, champion.skin, 4, _LINE, strength=0.16) + _features(champion)
    sitter = champion.behind + neck + champion.clothes + head + champion.front
    frame = centred_rect(132, 132, 14)
    backdrop = (
        fill(frame, champion.backdrop)
        + fill(circle(0, -2, 54), WHITE, 0.35)
        + sparkle(-52, -50, 7)
        + sparkle(54, -38, 5)
    )
    return backdrop + clip(frame, place(sitter, 0, 3)) + tube(frame, GOLD, 3, 1.4)


def sprites():
    for champion in _champions():
        yield from icon_sprites(f"lessons/{champion.name}", _portrait(champion))
