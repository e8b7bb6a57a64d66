"""The pictures on buttons, each within 34 px of the origin.

`ui/symbol/<name>` is the bare picture, for a list row, a tab or a wide button.
"""

from interface.materials import gem
from kit.draw import both_sides, clip, fill, line, place, shaded, shape, tube
from kit.lettering import lettering
from kit.motifs import sparkle
from kit.palette import GOLD, INK, LAPIS, NIGHT, PALM, PAPYRUS, SILVER, SKIN, SKY, TERRACOTTA, TURQUOISE, WHITE
from kit.paths import arc, centred_rect, circle, ellipse, polar, polygon, rect, star, symmetric
from kit.sprite import Sprite, centred

TICK = "M-19 1L-6 15L20 -15"


def _cut_out(path, colour=PAPYRUS):
    return shaded(path, colour, 3, 3.4)


def _stroke(path, width=9, colour=PAPYRUS):
    return tube(path, colour, width, 3.4)


def _back():
    return _cut_out("M-29 0L-3 -25V-11H22Q26 -11 26 -7V7Q26 11 22 11H-3V25Z")


def _next():
    return _stroke("M-8 -21L14 0L-8 21", 12)


def _play():
    return _cut_out("M-15 -21Q-15 -28 -8 -24L24 -4Q29 0 24 4L-8 24Q-15 28 -15 21Z")


def _skip():
    triangle = _cut_out("M0 -19L23 0L0 19Z")
    return place(triangle, -26) + place(triangle, -5) + _cut_out(rect(18, -19, 9, 38, 3))


def _reset():
    loop = "M-15 -15A22 22 0 1 1 -20 11"
    return line(loop, 17) + shape("M-29 -27L-28 0L-2 -4Z", PAPYRUS, 3.4) + line(loop, 10.2, PAPYRUS)


def _replay():
    return place(_reset(), scale=1.1, mirror=True) + shape("M-6 -10L11 1L-6 12Z", GOLD, 3)


def _undo():
    turn = "M-8 -11H6a16 16 0 0 1 0 32H-12"
    return line(turn, 17) + shape("M-29 -11L-7 -29V7Z", PAPYRUS, 3.4) + line(turn, 10.2, PAPYRUS)


def _reload():
    half = arc(0, 0, 22, -68, 42)
    arrow = line(half, 15) + shape("M27 -27L27 -4L4 -7Z", PAPYRUS, 3.4) + line(half, 8.2, PAPYRUS)
    return arrow + place(arrow, angle=180)


def _flip():
    arrow = "M-15 -29L1 -8H-8V21Q-8 25 -15 25Q-22 25 -22 21V-8H-31Z"
    return _cut_out(arrow) + place(_cut_out(arrow, NIGHT), angle=180)


def _city():
    door = shape("M-13 21V9Q-7 2 -1 9V21Z", TERRACOTTA, 2.6)
    courses = line("M-30 -13H30M-30 -2H30M-30 9H30", 1.6, INK, 0.35) + fill("M0 -30L16 22H40Z", "#B8691E", 0.4)
    pyramid = "M0 -30L32 19L15 21H-32Z"
    return shape(circle(20, -19, 8), WHITE, 2.6) + shaded(pyramid, GOLD, 0, 3.4, courses) + door


def gear(radius, teeth=8):
    """The path of a cog wheel."""
    step = 360 / teeth
    tooth = ((0.76, -0.3), (1, -0.17), (1, 0.17), (0.76, 0.3))
    return polygon(polar(radius * reach, (i + turn) * step) for i in range(teeth) for reach, turn in tooth)


def _settings():
    return _cut_out(gear(31)) + gem(0, 0, 10, GOLD, 3.2)


def _hint():
    rays = line("M-26 -22l-4 -3M26 -22l4 -3M-29 -4h-6M29 -4h6", 4, PAPYRUS)
    bulb = shaded(symmetric("M0 -32C24 -32 27 -7 15 4Q10 9 10 17"), "#FFE56B", 5, 3.4)
    details = line("M-12 -14Q-11 -22 -3 -24", 3.5, WHITE) + line("M-8 24H8M0 16V2M-5 -4L0 2L5 -4", 2.4)
    return rays + shape(rect(-9, 14, 18, 18, 6), SILVER, 3.2) + bulb + details


def _sound():
    waves = _stroke(arc(0, 0, 14, 55, 125) + arc(0, 0, 27, 48, 132), 4)
    return _cut_out("M-29 -9H-18L-1 -24V24L-18 9H-29Z") + place(waves, 1)


def _music():
    stems = "M-7 16V-20L21 -26V10"
    heads = ellipse(-15, 17, 10, 8) + ellipse(13, 11, 10, 8)
    beam = "M-7 -20L21 -26V-17L-7 -11Z"
    return shape(heads + beam, INK, 7) + line(stems, 12) + fill(heads + beam, PAPYRUS) + line(stems, 5.2, PAPYRUS)


def _ambient():
    body = "M-18 -14C-14 -30 8 -26 8 -8L31 -13C30 12 16 22 0 22C-16 22 -23 4 -18 -14Z"
    beak = shape("M-18 -16L-31 -15L-22 -9L-29 -3L-19 -3Z", GOLD, 2.8)
    wing = shape("M-4 0Q8 4 17 0Q13 14 2 12Q-5 9 -4 0Z", SKY, 2.6)
    return line("M-4 22V30M5 22V30", 3.2) + beak + _cut_out(body) + wing + fill(circle(-9, -13, 2.8), INK)


def _user():
    return _cut_out(symmetric("M0 3C16 3 24 12 24 22Q14 29 0 29")) + shaded(circle(0, -13, 15), SKIN, 3, 3.4)


def _statistics():
    bars = ((-26, 20, PAPYRUS), (-8, 34, PAPYRUS), (10, 48, GOLD))
    return "".join(_cut_out(rect(x, 23 - height, 16, height, 3), colour) for x, height, colour in bars)


def _privacy():
    keyhole = fill(circle(0, 7, 5) + "M-2 8L-3.5 19H3.5L2 8Z", INK)
    return _stroke("M-13 -4V-14a13 13 0 0 1 26 0V-4", 5, SILVER) + _cut_out(rect(-22, -7, 44, 34, 7), GOLD) + keyhole


def _language():
    land = "M-30 -14Q-14 -26 -8 -16Q-2 -8 -12 -3Q-4 6 -8 20Q-20 14 -20 0Z"
    land += "M6 -28L30 -14L28 10Q20 22 14 8Q0 4 6 -6Q14 -14 4 -18Z"
    return shaded(circle(0, 0, 29), "#CFF1FA", 5, 3.4, shape(land, PALM, 2))


def _hammer():
    return tube("M0 -6V32", "#D99A55", 6, 3) + shaded(rect(-17, -21, 34, 19, 5), SILVER, 3, 3.2)


def _upgrade():
    return _cut_out("M11 -32L33 -7H21V23H1V-7H-11Z") + place(_hammer(), -15, 1, 0.9, -24)


def _wallet():
    coins = shaded(circle(-9, -21, 11), GOLD, 2, 2.6) + shaded(circle(9, -24, 11), GOLD, 2, 2.6) + sparkle(6, -27, 5)
    bag = symmetric("M0 -15Q12 -13 22 -19Q20 -9 13 -6C36 5 37 33 0 33")
    pouch = shaded(bag, "#EDB068", 6, 3.2, shine=3, gloss=0.4) + tube("M-14 -5Q0 -1 14 -5", TERRACOTTA, 4, 2.4)
    return coins + pouch + shape(circle(0, 17, 9.5), GOLD, 2.4) + sparkle(0, 17, 6)


def _board():
    frame = centred_rect(52, 52, 6)
    dark = "".join(rect(x * 13 - 26, y * 13 - 26, 13, 13) for x in range(4) for y in range(4) if (x + y) % 2)
    return fill(frame, PAPYRUS) + clip(frame, fill(dark, "#B9783C")) + line(frame, 3.4)


def _pieces():
    body = _cut_out(symmetric("M0 -6L7 -6Q7 10 16 18Q21 20 21 27"))
    return body + _cut_out(circle(0, -18, 12)) + shape(rect(-13, -9, 26, 7, 3.5), GOLD, 3)


def _speed():
    glass = symmetric("M0 -24L17 -24C17 -8 4 -5 4 0C4 5 17 8 17 24")
    sand = fill("M-14 -12H14L0 2ZM-20 25Q0 2 20 25Z", GOLD)
    caps = "".join(shape(rect(-22, y, 44, 8, 4), TERRACOTTA, 3) for y in (-29, 21))
    return shaded(glass, "#E4F8FC", 3, 3.2, sand) + caps


def _screen():
    corner = _stroke("M10 -19H24V-7", 5) + _stroke("M10 19H24V7", 5)
    return both_sides(corner) + shape(centred_rect(22, 14, 3), GOLD, 3)


def _options():
    rows = ((-17, -10), (0, 12), (17, -3))
    return "".join(_stroke(f"M-24 {y}H24", 3.5) + shape(circle(x, y, 7), GOLD, 3) for y, x in rows)


def _delete():
    lid = _stroke("M-7 -21V-27H7V-21", 1.5) + _cut_out(rect(-23, -21, 46, 9, 4))
    return _cut_out("M-18 -13H18L15 24Q15 28 10 28H-10Q-15 28 -15 24Z") + line("M-7 -4V19M7 -4V19", 3) + lid


def _key():
    shaft = "M-4 0H28M16 0V11M27 0V11"
    bow = circle(-17, 0, 14)
    key = line(shaft, 13) + shape(bow, GOLD, 3.4) + line(shaft, 6.4, GOLD) + shape(circle(-18, 0, 5), LAPIS, 2.8)
    return place(key, angle=-35)


def _logout():
    door = _cut_out(symmetric("M0 -27C10 -27 16 -20 16 -10L16 25"), "#D99A55")
    return place(door, -10) + place(_back(), 12, 2, 0.72, mirror=True)


def _mail():
    return _cut_out(centred_rect(56, 40, 6)) + line("M-26 -17L0 4L26 -17", 3) + gem(0, 4, 6, TERRACOTTA)


def _chest():
    bands = line("M-17 -30V30M17 -30V30", 6, GOLD) + line("M-30 -3H30", 3)
    chest = shaded(symmetric("M0 -23L16 -23Q28 -23 28 -6L28 19Q28 22 24 22"), "#C98444", 4, 3.4, bands)
    return chest + shape(rect(-6, -9, 12, 16, 4), TURQUOISE, 2.6)


SYMBOLS = {
    "back": _back(),
    "forward": place(_back(), mirror=True),
    "up": place(_back(), angle=90),
    "down": place(_back(), angle=-90),
    "previous": place(_next(), mirror=True),
    "next": _next(),
    "continue": _play(),
    "skip": _skip(),
    "replay": _replay(),
    "reset": _reset(),
    "undo": _undo(),
    "reload": _reload(),
    "flip": _flip(),
    "city": _city(),
    "settings": _settings(),
    "help": lettering("?", 0, 22, 45, PAPYRUS, 3.5, 3.4),
    "hint": _hint(),
    "close": _stroke("M-16 -16L16 16M16 -16L-16 16", 12),
    "ok": _stroke(TICK, 12),
    "sound": _sound(),
    "music": _music(),
    "ambient": _ambient(),
    "user": _user(),
    "login": _key(),
    "logout": _logout(),
    "mail": _mail(),
    "statistics": _statistics(),
    "privacy": _privacy(),
    "language": _language(),
    "build": place(_hammer(), 2, -4, 1.12, 35),
    "upgrade": _upgrade(),
    "wallet": _wallet(),
    "board": _board(),
    "pieces": _pieces(),
    "speed": _speed(),
    "screen": _screen(),
    "options": _options(),
    "delete": _delete(),
    "star": _cut_out(star(0, 2, 31, 16), GOLD),
    "chest": _chest(),
}


def sprites():
    for name, drawing in SYMBOLS.items():
        yield Sprite(f"ui/symbol/{name}", drawing, centred(76))
