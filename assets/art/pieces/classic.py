"""The classic set: the turned wooden pieces that a child will meet on a real board."""

from typing import NamedTuple

from kit.draw import fill, line, place, shaded
from kit.motifs import ground_shadow
from kit.palette import GOLD, INK, IVORY, WHITE
from kit.paths import circle, ellipse, rect, symmetric
from pieces.square import KINDS, SIDES, on_square, white_flag


class _Wood(NamedTuple):
    """One side's material, and the shapes that are turned from it."""

    colour: str
    mane: str
    ink: str
    carving: str
    tint: str
    shine: int

    def turned(self, path, depth=6, colour=None, inside=""):
        shine = min(self.shine, depth * 0.7)
        depth = (depth, depth / 4)
        return shaded(path, colour or self.colour, depth, 3.1, inside, shine, self.ink, self.tint, 0.38, 0.3)

    def gilded(self, path):
        return shaded(path, GOLD, (3, 1.5), 2.8, ink=self.ink)

    def ring(self, top, radius, height=8):
        return self.turned(rect(-radius, top, 2 * radius, height, height / 2), 4)

    def band(self, top, radius):
        return self.gilded(rect(-radius, top, 2 * radius, 8, 4))

    def stem(self, top, waist, flare):
        return self.turned(symmetric(f"M0 {top}L{waist} {top}Q{waist} -26 {flare} -16"), 7)

    def base(self, radius):
        plinth = symmetric(f"M0 -13L{radius - 7} -13Q{radius} -12 {radius} -4Q{radius} 0 {radius - 4} 0")
        return self.ring(-19, radius - 6) + self.turned(plinth, 8)


_BOXWOOD = _Wood(IVORY, "#E9C88C", INK, INK, "#C98A3C", 0)
_EBONY = _Wood("#4B4668", "#302B4A", "#231822", "#B3B0DA", "#17122E", 4)


def _pawn(wood):
    return wood.stem(-42, 9.5, 19) + wood.ring(-46, 17) + wood.turned(ellipse(0, -59, 15, 16)) + wood.base(27)


def _rook(wood):
    bricks = line("M-20 -45H20M-5 -45V-33M-20 -33H20M7 -33V-21M6 -53V-45", 1.7, wood.carving, 0.45)
    tower = wood.turned(symmetric("M0 -58L17 -58Q17 -34 22 -16"), 8, inside=bricks)
    battlements = symmetric("M0 -82L6.5 -82L6.5 -72L13.5 -72L13.5 -82L25 -82L25 -64Q25 -59 18 -57")
    return tower + wood.turned(battlements, 8) + wood.ring(-60, 22, 7) + wood.base(31)


def _bishop(wood):
    mitre = "M0 -80Q5 -77 8 -73L-2 -57L3 -54L14 -68C24 -55 21 -43 11 -38H-11C-26 -46 -22 -66 0 -80Z"
    head = wood.turned(circle(0, -84, 5.5), 3) + wood.turned(mitre)
    return wood.stem(-36, 9, 19) + head + wood.ring(-40, 18) + wood.base(29)


def _queen(wood):
    coronet = wood.turned(symmetric("M0 -84L7.5 -61L18 -79L19 -57L33 -70Q24 -52 17 -39"), 7)
    tips = ((0, -86), (18, -81), (-18, -81), (33, -71), (-33, -71))
    pearls = "".join(wood.turned(circle(x, y, 5.2), 2.5) for x, y in tips)
    return wood.stem(-40, 13, 22) + coronet + pearls + wood.band(-43, 20) + wood.base(32)


def _king(wood):
    cross = wood.gilded(symmetric("M0 -95L4 -95L4 -88L11 -88L11 -80L4 -80L4 -68"))
    crown = wood.turned(symmetric("M0 -64C12 -76 32 -72 30 -58Q28 -49 18 -40"), 7)
    arch = wood.turned(symmetric("M0 -73C14 -73 10 -54 5 -41"), 4)
    return wood.stem(-40, 14, 23) + cross + crown + arch + wood.band(-43, 21) + wood.base(32)


def _knight(wood):
    mane = "M-2 -81Q10 -86 16 -78Q27 -77 27 -66Q36 -61 32 -51Q39 -43 32 -35Q36 -25 26 -17H10Z"
    locks = line("M16 -78l-6 7M27 -66l-9 5M32 -51l-10 2M32 -35h-10", 2, wood.carving, 0.7)
    horse = (
        "M-21 -16C-23 -29 -10 -35 -5 -45C-9 -43 -14 -43 -18 -42C-21 -39 -22 -34 -29 -34C-36 -34 -41 -41 -38 -48"
        "C-35 -54 -28 -60 -24 -67C-22 -72 -18 -76 -13 -77C-14 -82 -12 -88 -8 -91C-3 -88 0 -83 1 -78"
        "C19 -72 25 -50 21 -16Z"
    )
    carving = line("M-5 -45Q5 -48 5 -58M-34 -39Q-28 -38 -25 -43M-7 -84L-6 -78", 2, wood.carving)
    nostril = fill(ellipse(-31.5, -48, 1.9, 2.4), wood.carving)
    eye = fill(ellipse(-13.3, -64, 4.5, 5), WHITE) + fill(ellipse(-14.2, -64, 3.3, 3.9), wood.ink)
    face = carving + nostril + eye + fill(circle(-15, -65.5, 1.2), WHITE)
    return wood.turned(mane, 3, wood.mane, locks) + wood.turned(horse) + face + wood.base(30)


_CARVERS = {"k": _king, "q": _queen, "r": _rook, "b": _bishop, "n": _knight, "p": _pawn}


def piece(kind, white=True, shadow=True):
    """A piece ("k", "q", "r", "b", "n" or "p") standing on the origin, at most 84 wide and 97 tall."""
    carved = place(_CARVERS[kind](_BOXWOOD if white else _EBONY), scale=(1.08, 1))
    return (ground_shadow(5, -1, 42, 8) if shadow else "") + carved


def mated_king(white=True):
    """The king lying on his side under a white flag."""
    fallen = place(piece("k", white, shadow=False), 40, -32, 0.92, -86)
    return ground_shadow(2, -2, 56, 9) + place(white_flag(62), 6, -32, angle=8) + fallen


def sprites():
    for side, white in SIDES.items():
        for kind in KINDS:
            yield on_square(f"classic/{side}{kind}", piece(kind, white))
        yield on_square(f"classic/{side}k_mated", mated_king(white))
