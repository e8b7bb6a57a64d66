"""The heads of both Egyptian sets. Each wears the top of its classic piece.

A face is 44 across and lies on the origin.
"""

from kit.draw import both_sides, fill, line, place
from kit.palette import WHITE
from kit.paths import circle, ellipse, polygon, rect, symmetric

_PUPIL = "#2A160E"


def _eye(side, lashes, dazed):
    if dazed:
        return fill(circle(0.6, -0.4, 6), WHITE) + line(
            "M0 0a1.2 1.2 0 0 1 2.4 0a2.6 2.6 0 0 1 -5.2 0a4 4 0 0 1 8 0", 1.5, _PUPIL
        )
    eye = fill(ellipse(0, 0, 5, 5.6), WHITE) + fill(ellipse(0, 0, 4, 5), _PUPIL) + fill(circle(-1.2, -1.5, 1.5), WHITE)
    lid = "M-5 0a5 5.6 0 0 1 10 0" + ("M4.4 -3l3.4 -2M2.4 -5l2 -2.6" if lashes else "")
    return eye + place(line(lid, 1.4, _PUPIL), mirror=side < 0)


def features(livery, facing, lashes=False, dazed=False):
    """Eyes, cheeks and mouth, as far as they are turned to the player."""
    turned = facing._replace(angle=facing.angle * 0.72)
    drawing = ""
    for side in (-1, 1):
        if turned.near(side * 26) < 0.3:
            continue
        drawing += fill(ellipse(20 * turned.across(side * 46), 9.5, 4.2, 2.8), "#EE6F55", 0.5)
        drawing += place(
            _eye(side, lashes, dazed), 20 * turned.across(side * 26), 1, (max(0.8, turned.near(side * 26)), 1)
        )
    mouth = ellipse(0, 2.5, 3, 3.4) if dazed else "M-5.5 0Q0 1.6 5.5 0Q4.4 5.6 0 5.6Q-4.4 5.6 -5.5 0Z"
    return drawing + place(livery.flat(mouth, "#C8453A", 1.5), 15 * turned.across(), 10.5, (max(0.6, turned.near()), 1))


def _hooded(livery, facing, hood, pattern="", flare=0, **expression):
    """A face that slides round a hood, and behind it when the piece turns away. A `flare` is lost in profile."""
    across, away = facing.across(), facing.near() < 0
    cloth = place(livery.solid(hood, inside=pattern), -3 * across, 0, (1 - flare * abs(across), 1))
    skull = ellipse(0, 1, 22 - 2.5 * abs(across), 21)
    face = livery.solid(skull, livery.skin, 3, "" if away else features(livery, facing, **expression), 2.4)
    if abs(across) > 0.7:
        face += place(livery.flat("M17.6 1Q27 7 17 10.5", livery.skin), mirror=across < 0)
    face = place(face, 7 * across)
    return face + cloth if away else cloth + face


def _circlet(livery, facing, radius=25):
    """The band on the brow, with a jewel in front and ribbons behind."""
    band = livery.solid(f"M{-radius} -20Q0 -16 {radius} -20V-12Q0 -7 {-radius} -12Z", livery.trim, 2.5, outline=2.3)
    if facing.near() > 0:
        return band + livery.flat(circle(22 * facing.across(), -14, 4.2), livery.jewel, 1.8)
    bow = both_sides(livery.flat("M0 0L10 19L3 21Z", livery.jewel, 1.8)) + livery.flat(
        circle(0, 0, 4), livery.jewel, 1.8
    )
    return band + place(bow, -18 * facing.across(), -13)


def _beard(livery, facing):
    if facing.near() < 0:
        return ""
    beard = livery.flat("M-3.6 0L-5 13Q0 16 5 13L3.6 0Z", livery.stripe, 2) + line("M-4 9H4", 2, livery.trim)
    return place(beard, 16 * facing.across(), 20, angle=-14 * facing.across())


def _ankh(livery):
    return livery.cord("M0 0V-13M-10 -9H10M0 -11C-11 -20 -5 -25 0 -25S11 -20 0 -11", livery.trim, 4.4, 2.3)


def king(livery, facing, dazed=False):
    nemes = symmetric("M0 -22L25 -20Q34 -6 41 13Q40 23 27 25L25 35L14 35L12 24")
    stripes = line("".join(f"M-46 {y + 3}Q0 {y - 7} 46 {y + 3}" for y in range(-8, 40, 11)), 5, livery.stripe)
    panels = both_sides(fill("M11 -20Q10 -37 17 -38Q26 -36 19 -20Z", livery.jewel))
    crown = place(_ankh(livery), 0, -43) + livery.solid(
        symmetric("M0 -38C11 -49 33 -45 29 -30L23 -15"), livery.crown, 4, panels
    )
    crown += livery.solid(symmetric("M0 -45C9 -45 7 -28 5 -15"), livery.crown, 3, outline=2.3) + _circlet(
        livery, facing
    )
    if dazed:
        crown = place(crown, -3, 1, angle=-20)
    return _hooded(livery, facing, nemes, stripes, 0.2, dazed=dazed) + _beard(livery, facing) + crown


def queen(livery, facing):
    veil = symmetric("M0 -24C26 -24 31 -6 32 26Q24 31 15 29L13 22")
    plaits = line("".join(f"M{x * 0.7:.1f} -22Q{x} -6 {x} 30" for x in range(-27, 28, 9)), 1.6, livery.stripe)
    plaits += line("M-40 23Q0 29 40 23", 5, livery.trim)
    coronet = livery.solid(symmetric("M0 -54L7.5 -33L20 -50L20 -29L37 -39L24 -15"), livery.crown, 4)
    tips = ((0, -55), (20, -51), (-20, -51), (37, -40), (-37, -40))
    pearls = "".join(livery.flat(circle(x, y, 5), livery.jewel) for x, y in tips)
    return _hooded(livery, facing, veil, plaits, 0.12, lashes=True) + coronet + pearls + _circlet(livery, facing)


def bishop(livery, facing):
    cowl = symmetric("M0 -20L24 -18Q29 4 22 18Q12 23 0 23")
    slit = livery.cord("M16 -53L1 -33", livery.jewel, 4, 2)
    mitre = livery.solid(symmetric("M0 -64C17 -53 33 -36 24 -15"), depth=7, inside=slit)
    top = livery.flat(circle(0, -67, 5.6), livery.trim, 2.4)
    return _hooded(livery, facing, cowl) + top + mitre + _circlet(livery, facing)


def battlements(livery, facing):
    """A tower's top, 70 wide and 36 tall, that stands on the origin."""
    teeth = "".join(
        polygon([(x - 5, -8), (x, -17), (x + 5, -8)]) for x in range(-40 + round(facing.angle / 9) % 10, 41, 10)
    )
    frieze = (
        fill(rect(-40, -18, 80, 10), livery.jewel)
        + fill(teeth, livery.trim)
        + line("M-40 -18H40M-40 -8H40", 1.6, livery.ink)
    )
    wall = symmetric("M0 -38L8.5 -38L8.5 -26L19 -26L19 -38L35 -38L35 -12Q33 -2 25 0Q12 3 0 3")
    return livery.solid(wall, depth=7, inside=frieze)


def rook(livery, facing):
    """A guard whose helmet is a tower."""
    joints = line("M-32 -2H32M-32 11H32M0 -14V-2M-14 -2V11M14 -2V11M0 11V26M-27 11V26M27 11V26", 1.6, livery.stripe)
    helmet = symmetric("M0 -16L28 -16L31 23Q16 27 0 27")
    return _hooded(livery, facing, helmet, joints) + place(battlements(livery, facing), 0, -12)


def pawn(livery, facing):
    cap = symmetric("M0 -34C18 -34 28 -22 28 -4C28 14 18 23 0 23")
    shift = -6 * facing.across()
    stripes = "".join(
        f"M{x * 0.2 + shift:.1f} -36Q{x * 1.3 + shift:.1f} -18 {x + shift:.1f} 26" for x in (-21, -7, 7, 21)
    )
    return _hooded(livery, facing, cap, line(stripes, 4, livery.stripe)) + place(
        _circlet(livery, facing, 28), -1.5 * facing.across()
    )


HEADS = {"k": king, "q": queen, "r": rook, "b": bishop, "p": pawn}


def collar(livery, radius, drop):
    """The broad collar that hangs from the origin."""
    ring = f"M{-radius} 0a{radius} {drop} 0 0 0 {2 * radius} 0Q0 -8 {-radius} 0Z"
    return livery.flat(ring, livery.jewel) + place(livery.flat(ring, livery.trim, 1.8), scale=0.72)
