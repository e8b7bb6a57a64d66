"""The lessons of levels 1 to 8, each as a little scene that needs no words. Every level has a colour of its own."""

from interface.listing import icon_sprites
from kit.draw import dashes, fill, line, place, shape, tube
from kit.motifs import sparkle
from kit.palette import GO, GOLD, INK, LAPIS, TURQUOISE, WHITE, WOOD
from kit.paths import circle, polar, rect
from lessons import signs
from lessons.signs import DANGER, arrow, check, equals, impact, man, spokes, squares
from pieces.square import white_flag

_NAMES = {"R": "rook", "B": "bishop", "Q": "queen", "K": "king", "N": "knight", "P": "pawn"}
_STRAIGHT, _DIAGONAL = (0, 90, 180, 270), (45, 135, 225, 315)


def _glints(*spots):
    return "".join(sparkle(*spot, GOLD, 1.6) for spot in spots)


def _piece_moves():
    setup = place(squares(4, 2, 31), 0, 32) + man("R", -46, 58, 0.48) + man("N", -15, 58, 0.48) + man("K", 46, 58, 0.48)
    return {
        "rook-moves": spokes(_STRAIGHT, 30, 57) + man("R", 0, 34, 0.8),
        "bishop-moves": spokes(_DIAGONAL, 24, 68) + man("B", 0, 38, 0.84),
        "queen-moves": spokes(_STRAIGHT, 30, 58) + spokes(_DIAGONAL, 30, 70) + man("Q", 0, 33, 0.74),
        "king-moves": spokes(_STRAIGHT + _DIAGONAL, 48, 51) + man("K", 0, 33, 0.72),
        "knight-moves": arrow((-30, 0), (-30, -46), (46, -46), corners=True) + man("N", -22, 62, 0.9, mirror=True),
        "pawn-moves": arrow((0, 0), (0, -52), width=8) + man("P", 0, 62, 1.05),
        "board-setup": setup + arrow((15, 4), (15, 36)) + man("Q", 15, -8, 0.6),
    }


def _balance():
    pan = line("M-22 52L0 0L22 52", 1.8) + shape("M-24 52H24Q18 63 0 63Q-18 63 -24 52Z", GOLD, 2.2)
    stand = (
        tube("M0 -44V56M-16 60H16", WOOD, 6, 2.2)
        + tube("M-42 -22L42 -54", GOLD, 5, 2.2)
        + shape(circle(0, -38, 6), DANGER, 2.2)
    )
    return stand + place(pan + man("Q", 0, 52, 0.52), -42, -22) + place(pan + man("p", 0, 52, 0.46), 42, -54)


def _game_basics():
    def capture(letter):
        victim = man("n" if letter == "P" else "p", 30, 30, 0.68, 28)
        return impact(22, 2, 36) + victim + man(letter, -24, 60, 1, 6, mirror=letter == "N")

    team = man("R", -42, 62, 0.66) + man("N", 42, 62, 0.66) + man("Q", 0, 66, 0.76)
    summary = impact(0, -32, 35) + man("p", -8, -12, 0.58, 24) + team
    return {f"{name}-captures": capture(letter) for letter, name in _NAMES.items()} | {
        "scales": _balance(),
        "summary-captures": summary,
    }


def _mate_by(letter):
    beaten = place(white_flag(76), 22, 16, angle=4) + man("k", 21, 60, 0.68, 26)
    return beaten + man(letter, -30, 46, 0.94, mirror=letter == "N")


def _checks_and_mates():
    threat = arrow((-18, 26), (8, 26), colour=DANGER)
    rebound = arrow((62, 30), (36, 12), (56, -30), colour=DANGER, corners=True)
    mates = {f"{_NAMES[letter]}-mates": _mate_by(letter) for letter in "RBQNP"}
    return mates | {
        "checks": man("R", -42, 56, 0.72) + man("k", 38, 56, 0.8) + threat + check(16, -42),
        "checks-capture": man("k", 40, 40, 0.76)
        + impact(-2, 30, 28)
        + man("p", 4, 56, 0.52, 40)
        + man("Q", -36, 52, 0.8)
        + check(14, -48),
        "check-defense": man("K", -28, 52, 1) + place(signs.shield(), 10, 18, 1.1) + rebound,
    }


def _promotion(letter):
    return (
        man(letter, 26, 28, 0.94)
        + arrow((-44, 2), (-38, -22), (-18, -32))
        + man("P", -38, 64, 0.76)
        + _glints((56, 46, 10), (-10, -56, 9))
    )


def _special_moves():
    def blockade(letter):
        return (
            man("p", 34, 4, 0.86)
            + place(signs.barrier(62), 30, 40)
            + arrow((34, 8), (34, 20), colour=DANGER)
            + man(letter, -30, 58, 1, mirror=letter == "N")
        )

    swap = arrow((-34, -36), (0, -56), (32, -42)) + arrow((34, 48), (0, 60), (-30, 52), colour=GOLD)
    race = place(signs.flag(chequered=True), 30, -8, 1.1) + line("M-60 0h22M-66 18h24M-60 36h18", 4.5, LAPIS)
    passing = squares(2, 3, 43) + man("p", 22, 19, 0.58) + man("P", -22, 19, 0.58)
    passing += dashes("M22 -56V-30", 4, DANGER, 1, 9, "round") + arrow((-12, -20), (16, -46))
    blockades = {f"block-dangerous-pawn-with-{_NAMES[letter]}": blockade(letter) for letter in "RBN"}
    return blockades | {
        "castle": swap + man("K", -30, 40, 0.76) + man("R", 30, 40, 0.8),
        "promotion": _promotion("Q"),
        "passed-pawn": race + man("P", -12, 56, 1.1, 14),
        "protecting-pawn": man("P", 28, 22, 1) + man("P", -34, 62, 0.9) + place(signs.shield(), 8, 32, 0.95),
        "en-passant": passing,
    }


def _tactics():
    def fork(letter, left, right):
        prongs = arrow((-14, 22), (-32, 0)) + arrow((14, 22), (32, 0))
        targets = man(left, -42, -10, 0.56) + man(right, 42, -10, 0.56)
        return targets + prongs + man(letter, 0, 66, 0.74) + place(signs.table_fork(), 0, -12, 0.7)

    def pinned(attacker, victim, behind, colour):
        file = man(behind, 44, 54, 0.64) + man(victim, 2, 58, 0.64) + man(attacker, -44, 58, 0.64)
        return file + place(signs.pin(colour), 4, 4, 1.15, 14)

    beam = fill("M-40 14L68 -14V56L-40 30Z", "#FFE56B")
    ghost = place(man("k", 0, 52, 0.86), opacity=0.55)
    aside = arrow((-6, 12), (-4, -10), colour=GOLD) + man("B", -6, -16, 0.54, -14)
    pair = arrow((-32, 14), (-22, -4), colour=DANGER) + arrow((32, 14), (22, -4), colour=DANGER)
    return {
        "fork1": fork("R", "k", "b"),
        "fork2": fork("N", "k", "r"),
        "pin1": pinned("B", "r", "k", DANGER),
        "pin2": pinned("R", "n", "q", TURQUOISE),
        "xray": beam + man("q", 46, 48, 0.56) + ghost + man("R", -46, 52, 0.62) + arrow((-36, -44), (42, -44)),
        "discovered-check": man("R", -46, 62, 0.62)
        + man("k", 44, 62, 0.68)
        + arrow((-24, 38), (16, 38), colour=DANGER)
        + aside
        + check(44, -26),
        "double-check": man("k", 0, 4, 0.72)
        + pair
        + man("R", -40, 66, 0.6)
        + man("B", 40, 66, 0.6)
        + check(-44, -42)
        + check(44, -42),
        "mill": man("R", 0, 66, 1.15) + place(signs.mill_sails(), 0, -16, 1.02),
    }


def _advanced_mates():
    guards = "".join(man("p", x, 58, 0.6) for x in (-22, 12, 46))
    crowd = man("k", 30, 6, 0.74) + man("r", -14, 6, 0.56) + man("p", 14, 40, 0.6) + man("p", 48, 40, 0.6)
    towers = "".join(
        place(signs.flag(colour), x, -24, 0.8) + man("R", x, 44, 0.92) for x, colour in ((-36, DANGER), (36, LAPIS))
    )
    corridor = (
        place(signs.brick_wall(20, 8), 56, 56)
        + man("k", 24, -2, 0.64)
        + arrow((24, 24), (24, 8), colour=DANGER)
        + man("R", 24, 66, 0.5)
    )
    return {
        "kiss-mate": man("Q", -32, 58, 0.82, 10) + man("k", 32, 58, 0.82, -6) + place(signs.heart(), 0, -42, 1.1),
        "back-rank-mate": man("k", 40, 2, 0.68)
        + man("R", -46, 2, 0.6)
        + arrow((-24, -22), (8, -22), colour=DANGER)
        + guards,
        "ladder-mate": place(signs.ladder(), angle=8)
        + man("R", -42, 62, 0.64)
        + man("R", 42, 20, 0.64)
        + man("k", -36, -14, 0.52, -16),
        "smothered-mate": crowd + man("N", -36, 64, 0.74, mirror=True),
        "battery-mate": man("R", -28, 16, 0.76) + man("Q", 24, 16, 0.84) + place(signs.battery(), -3, 40, 1.08),
        "anastasia-mate": corridor + man("N", -32, 40, 0.86, mirror=True) + place(signs.flower(), -42, -34),
        "captain-hook-mate": place(signs.hook(), 0, 36, 1.12)
        + man("N", -42, 64, 0.62, mirror=True)
        + man("R", 44, 64, 0.62),
        "twin-towers-mate": towers + man("k", 0, 68, 0.58),
        "legal-mate": man("N", -44, 62, 0.58, mirror=True)
        + man("B", 46, 62, 0.58)
        + man("Q", 0, 14, 0.8)
        + place(signs.gift_box(), 0, 46, 1.1),
    }


def _draws():
    loop = "".join(
        arrow(*(polar(55, start + step) for step in range(0, 131, 26)), colour=DANGER) for start in (20, 200)
    )
    zone = (
        squares(3, 3, 36) + line(rect(-54, -54, 108, 108, 5), 5, GO) + dashes("M-36 36L40 -40", 5, GO, 1, 10, "round")
    )
    fence = squares(4, 4, 31) + fill(rect(-60, -60, 120, 60, 5), DANGER, 0.3)
    return {
        "positional-draw": man("K", -34, 60, 0.82) + man("k", 34, 60, 0.82) + equals(0, -38, 1.4),
        "perpetual-check": loop + man("k", -4, 36, 0.76) + check(28, -12),
        "blunder-stalemate": place(signs.banana_skin(), -16, 54, 1.2)
        + man("Q", 2, 14, 0.8, -38)
        + equals(44, 30, 1.15)
        + signs.drop(22, -48, 40),
        "force-stalemate": man("K", -12, 52, 0.86)
        + place(signs.cage(80, 106), -12, 56)
        + place(signs.padlock(), 36, 40)
        + equals(48, -44),
        "dodge-stalemate": place(signs.padlock(), -6, -2, 1.2)
        + arrow((-10, 50), (30, 40), (48, 0), (30, -38), (-4, -50))
        + man("P", -40, 64, 0.72),
        "square": zone + man("P", -36, 54, 0.66) + man("k", 36, 62, 0.68),
        "endgame": place(squares(3, 1, 43), 0, 40)
        + man("K", -43, 54, 0.7)
        + man("k", 43, 54, 0.7)
        + man("P", 0, 54, 0.6)
        + place(signs.flag(chequered=True), -12, -10, 1.05),
        "domination": fence + man("k", 22, -8, 0.58) + place(signs.barrier(84), 18, 4) + man("R", -36, 46, 0.82),
        "zugzwang": spokes((270, 225, 180, 135, 90), 30, 56, DANGER)
        + man("k", 0, 32, 0.8)
        + place(signs.hourglass(), 46, -42, 0.9, 14)
        + signs.drop(-34, -38, -30),
    }


def _strategy():
    hanging = line("M14 -22Q4 -12 2 6", 2) + place(signs.balloon(), 20, -44, 1, 16) + man("n", -10, 62, 0.76, 10)
    hop = arrow((-46, 4), (-42, -18), (-30, -32)) + arrow((28, -36), (42, -22), (46, -4))
    yoke = tube("M-50 -22Q0 -38 50 -22", WOOD, 5, 2) + line("M-47 -22V0M47 -22V0", 2)
    load = yoke + place(signs.weight(), -47, 36, 1.1) + place(signs.weight(), 47, 36, 1.1)
    trail = dashes("M-6 14C30 40 50 20 38 -8", 3, INK, 1, 8, "round")
    hush = shape("M-16 -7H-8L3 -17V17L-8 7H-16Z", WHITE, 2.2) + line("M10 -6l12 12m0 -12l-12 12", 4, DANGER)
    return {
        "hanging-pieces": hanging,
        "underpromotion": _promotion("N"),
        "short-diagonal": squares(4, 4, 31)
        + man("k", -40, -6, 0.58)
        + arrow((26, 26), (-12, -12), colour=DANGER)
        + man("Q", 40, 62, 0.62),
        "intermediate-move": hop
        + man("R", -36, 64, 0.68)
        + impact(0, -40, 26)
        + check(0, -40)
        + man("q", 36, 64, 0.64),
        "overload": man("q", 0, 60, 0.86) + load + signs.drop(-24, -50, -30) + signs.drop(26, -52, 30),
        "distraction": trail + man("n", -28, 60, 0.92, 6, True) + place(signs.butterfly(), 36, -36, 1.1, 16),
        "trap": man("b", 6, 60, 0.72) + place(signs.cage(74, 84), 4, 30, angle=-14) + tube("M50 60L44 22", WOOD, 4, 2),
        "quiet-move": man("P", -22, 58, 1.05, 8) + place(signs.feather(), 36, 22, 1, 24) + place(hush, 10, -44, 1.15),
        "block": man("r", -46, 54, 0.6)
        + man("K", 44, 54, 0.68)
        + place(signs.brick_wall(30, 7), 0, 54)
        + arrow((-56, -22), (-28, -22), colour=DANGER),
    }


_LEVELS = (
    (_piece_moves, "#BFE6F2"),
    (_game_basics, "#FBD9B4"),
    (_checks_and_mates, "#FAD0D4"),
    (_special_moves, "#CFEAB4"),
    (_tactics, "#B8EAE0"),
    (_advanced_mates, "#D8D0F6"),
    (_draws, "#C8E0F6"),
    (_strategy, "#FFE49A"),
)


def sprites():
    for icons, colour in _LEVELS:
        for name, drawing in icons().items():
            yield from icon_sprites(f"lessons/{name}", fill(circle(0, 0, 64), colour) + place(drawing, scale=0.96))
