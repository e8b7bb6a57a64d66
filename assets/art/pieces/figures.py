"""The Egyptian figures: a little court in ivory and a little court in midnight blue, each on a round stand."""

from kit.draw import line, place
from kit.motifs import ground_shadow, lotus
from kit.palette import GOLD, INK, IVORY, NIGHT, PALM, SILVER, TURQUOISE, WHITE, WOOD, lighter
from kit.paths import capsule, circle, ellipse, polyline, symmetric
from pieces import heads
from pieces.facing import Facing, far_to_near, turning_set
from pieces.horse import ball, horse_facing, horse_head
from pieces.livery import Livery
from pieces.square import white_flag

_IVORY_COURT = Livery(IVORY, "#7FD6CC", "#FFE9A0", GOLD, TURQUOISE, "#F0BC88", INK, False)
_NIGHT_COURT = Livery(NIGHT, "#2A2646", "#55548A", "#D99A3A", "#C9503A", "#C08450", "#231822", True)
_HEAD_SCALE = 0.8


def _stand(livery, radius):
    rim = livery.solid(f"M{-radius} -10V-4a{radius} 9 0 0 0 {2 * radius} 0V-10Z", depth=7)
    top = livery.flat(ellipse(0, -10, radius, 8.5), lighter(livery.cloth, 0.12), 2.6)
    return ground_shadow(6, 0, radius + 12, 11) + rim + top


def _robe(livery, facing, shoulder, hem):
    waist = shoulder * 0.55
    folds = ""
    if facing.near() > 0:
        top, bottom = 12 * facing.across(), (hem - 6) * facing.across()
        folds = livery.flat(f"M{top - 3:.1f} {waist:.1f}h6L{bottom + 8:.1f} 0h-16Z", livery.jewel, 1.5)
    belt = livery.cord(f"M-26 {waist - 4:.1f}q26 7 52 0", livery.trim, 3.6, 1.4)
    outline = symmetric(f"M0 {shoulder}L13 {shoulder}Q17 {shoulder + 4} 16 {waist:.1f}Q18 -20 {hem} -12Q14 -5 0 -5")
    return livery.solid(outline, inside=folds + belt) + place(heads.collar(livery, 18, 14), 0, shoulder + 1)


def _arm(livery, facing, side, shoulder, prop):
    """An arm and its depth. It holds `prop`, which is drawn round the grip, or else rests on the hip."""
    root, elbow = facing.point(0, shoulder + 6, side * 14), facing.point(-2, shoulder + 18, side * 27)
    forward, reach = (25, 30) if prop else (5, 18)
    hand = facing.point(forward, shoulder + (16 if prop else 24), side * reach)
    limb = livery.cord(polyline([root, elbow, hand]), livery.skin, 6, 2.2)
    return facing.depth(forward, side * reach), limb + place(prop + livery.flat(circle(0, 0, 4.6), livery.skin), *hand)


def _shield(livery, facing, side):
    seen = facing.near(45 * side)
    boss = livery.flat(circle(0, -4, 4.6), livery.trim, 1.6) if seen > 0 else line("M-11 -3H11", 2.6, livery.ink)
    board = livery.solid(symmetric("M0 -17Q12 -16 12 -5L11 13"), livery.jewel if seen > 0 else WOOD, 3, boss, 2.4)
    x, y = facing.point(11, -23, 20 * side)
    return facing.depth(11, 20 * side), place(board, x, y, (max(0.55, abs(seen)), 1))


def _person(livery, facing, head, shoulder, hem, held):
    """`held` is the (depth, drawing) of each arm."""
    body = _robe(livery, facing, shoulder, hem)
    head = place(head, 0, shoulder - 15, _HEAD_SCALE)
    return _stand(livery, hem + 8) + far_to_near([*held, (4, body + head)])


def _noble(livery, facing, head, shoulder, hem, prop):
    side = facing.outer_side()
    arms = (_arm(livery, facing, -side, shoulder, ""), _arm(livery, facing, side, shoulder, prop))
    return _person(livery, facing, head, shoulder, hem, arms)


def _king(livery, facing):
    sceptre = livery.cord("M0 12V-12", livery.trim, 3) + livery.flat(circle(0, -15, 5), livery.jewel)
    return _noble(livery, facing, heads.king(livery, facing), -55, 28, sceptre)


def _queen(livery, facing):
    flower = livery.cord("M0 10V-8", PALM, 2.4) + place(lotus("#F7A1A8", WHITE, 3.4, livery.ink), 0, -7, 0.5)
    return _noble(livery, facing, heads.queen(livery, facing), -54, 28, flower)


def _bishop(livery, facing):
    crook = livery.cord("M0 22V-36c0 -15 13 -15 12 -2", livery.trim, 3, 2)
    return _noble(livery, facing, heads.bishop(livery, facing), -46, 24, crook)


def _pawn(livery, facing):
    spear = livery.cord("M0 14V-34", WOOD, 2.4) + livery.flat(symmetric("M0 -50Q9 -36 0 -31"), SILVER, 2)
    side = facing.outer_side()
    held = (_arm(livery, facing, side, -42, spear), _shield(livery, facing, -side))
    return _person(livery, facing, heads.pawn(livery, facing), -38, 19, held)


def _rook(livery, facing):
    masonry = "M-40 -36Q0 -28 40 -36M-40 -23Q0 -14 40 -23"
    for azimuth in range(30, 360, 60):
        if facing.near(azimuth) > 0.2:
            masonry += f"M{29 * facing.across(azimuth):.1f} -32v12M{30 * facing.across(azimuth + 30):.1f} -19v12"
    wall = line(masonry, 1.6, livery.ink, 0.45)
    if facing.near() > 0:
        door = place(
            livery.flat("M-8 0V-15a8 8 0 0 1 16 0V0Z", livery.jewel),
            24 * facing.across(),
            -4,
            (max(0.5, facing.near()), 1),
        )
        wall += door + place(heads.features(livery, facing), 6 * facing.across(), -54, 1.1)
    else:
        wall += livery.flat(f"M{-18 * facing.across() - 4:.1f} -42v-14a4 4 0 0 1 8 0v14Z", livery.trim, 2)
    tower = livery.solid(symmetric("M0 -72L26 -72L31 -12Q16 -4 0 -4"), depth=9, inside=wall)
    return _stand(livery, 38) + tower + place(heads.battlements(livery, facing), 0, -70, (1, 0.92))


def _pony(livery, facing):
    def leg(forward, side):
        x, y = facing.point(forward, -11, side)
        hoof = line(f"M{x - 9:.1f} {y + 4:.1f}h18", 7, livery.trim)
        limb = capsule(ball(facing, forward, -32, 7, side), (x, y, 5.6))
        return facing.depth(forward, side), livery.solid(limb, depth=3, inside=hoof, outline=2.5)

    legs = far_to_near(leg(forward, side) for forward in (-23, 11) for side in (-9, 9))
    saddle = place(
        livery.flat("M-9 -22H9V2Q0 8 -9 2Z", livery.jewel, 1.6) + line("M-7 -1Q0 4 7 -1", 2.4, livery.trim),
        *facing.point(-13, -39),
    )
    barrel = livery.solid(capsule(ball(facing, -20, -38, 15), ball(facing, 9, -38, 16)), inside=saddle)
    switch = livery.solid("M-3 0C4 -10 17 -5 15 10Q14 19 19 24C4 27 1 14 2 6Z", livery.trim, 3, outline=2.4)
    tail = place(switch, *facing.point(-31, -45), mirror=facing.across() > 0)
    head = place(horse_head(livery, facing, 0.8), *facing.point(9, -31), 0.86)
    upper = [(facing.depth(-30), tail), (0, barrel), (facing.depth(10) + 3, head)]
    return _stand(livery, 38) + legs + far_to_near(upper)


_SCULPTORS = {"k": _king, "q": _queen, "r": _rook, "b": _bishop, "p": _pawn}


def figure(kind, white=True, facing="s"):
    """A piece ("k", "q", "r", "b", "n" or "p") standing on the origin, at most 100 wide and 128 tall."""
    livery = _IVORY_COURT if white else _NIGHT_COURT
    if kind == "n":
        return _pony(livery, horse_facing(facing))
    return _SCULPTORS[kind](livery, Facing.named(facing))


def mated_king(white=True):
    """The king, dazed and with his crown askew, holds up a white flag."""
    livery, facing = _IVORY_COURT if white else _NIGHT_COURT, Facing.named("s")
    head = place(heads.king(livery, facing, dazed=True), -4, 2, angle=-8)
    return _noble(livery, facing, head, -48, 28, place(white_flag(72), 0, 12, 0.92, -3))


def sprites():
    return turning_set("egypt", figure, mated_king)
