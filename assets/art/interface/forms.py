"""The widgets of forms. All pivots are in the middle; `<name>_selected` is the hovered or focused look.

- `ui/field/long` and `ui/field/short` are text fields, 5.8 and 2.6 wide. Text may run from the `text_left` anchor to
  `text_right`; a password's eye sits on `eye`.
- `ui/eye/closed` and `ui/eye/open`, `ui/checkbox/unchecked` and `ui/checkbox/checked`.
- `ui/slider/rail` is exactly as wide as the travel of `ui/slider/handle`.
- `ui/keypad/key` carries a digit, `Prefab/Tooltip/Sprites/<0 to 9>`; `ui/keypad/delete` is complete. Keys are 0.96
  across. The same digits, at scale 0.8, are the badges of scroll tooltips.
- `ui/avatar/logged_in` and `ui/avatar/logged_out` are medallions 2 across.
"""

from interface.buttons import GREEN
from interface.materials import drop_shadow, gem, halo, hollow, looks, metal, papyrus
from interface.symbols import TICK
from kit.draw import both_sides, clip, fill, line, linear, place, shaded, shape, tube
from kit.lettering import lettering
from kit.motifs import lotus, scarab
from kit.palette import DUNE, GOLD, HAIR, INK, IVORY, LAPIS, PAPYRUS, SAND, SKIN, SKY, TERRACOTTA, TEXT, TURQUOISE
from kit.palette import WHITE, darker, lighter
from kit.paths import centred_rect, circle, ellipse, rect, symmetric
from kit.sprite import Sprite, centred

_FIELD_WIDTHS = {"long": 626, "short": 280}
_FIELD_HEIGHT = 88
_CHILD_FACE = symmetric("M0 -56C30 -56 46 -38 46 -10C46 20 26 36 0 36")
_CHILD_SHOULDERS = symmetric("M0 24L15 24L15 42C48 44 66 62 70 110")


def _field_sprites():
    for length, width in _FIELD_WIDTHS.items():
        edge = centred_rect(width, _FIELD_HEIGHT, 22)
        anchors = {"text_left": (24 - width / 2, 0), "text_right": (width / 2 - 24, 0), "eye": (width / 2 - 50, 0)}
        for name, focused in looks(f"ui/field/{length}"):
            well = shaded(edge, WHITE if focused else "#FFFDF4", (-3, -7), 3.4, tint=DUNE, strength=0.3)
            ring = line(edge, 15, TURQUOISE) if focused else ""
            yield Sprite(name, ring + well, centred(width + 18, _FIELD_HEIGHT + 18), anchors)


def _open_eye():
    lids = "M-31 1Q0 -30 31 1Q0 27 -31 1Z"
    iris = shape(circle(0, -1, 13), TURQUOISE, 2.4) + fill(circle(0, -1, 6.5), INK) + fill(circle(-4, -5, 3), WHITE)
    return (
        fill(lids, WHITE) + clip(lids, iris) + line(lids, 3.6) + line("M0 -15V-24M-15 -11L-20 -19M15 -11L20 -19", 3.6)
    )


def _closed_eye():
    return line("M-30 -6Q0 20 30 -6M0 7V18M-14 4L-19 14M14 4L19 14M-25 -2L-33 6M25 -2L33 6", 4.4)


def _checkbox():
    rim = centred_rect(70, 70, 17)
    return drop_shadow(rim, 4) + metal(rim, depth=3) + hollow(centred_rect(52, 52, 10), "#FFFDF4")


def _slider_sprites():
    groove = centred_rect(428, 26, 13)
    swell = linear((0, "#DFF6F0"), (1, TURQUOISE), towards=(1, 0))
    notches = line("".join(f"M{x} -4V4" for x in range(-160, 161, 80)), 2.4, INK, 0.35)
    rail = metal(groove, outline=3.4, depth=2) + shape(centred_rect(414, 13, 7), swell, 2) + notches
    yield Sprite("ui/slider/rail", rail, centred(432, 32))
    knob = circle(0, 0, 36)
    for name, selected in looks("ui/slider/handle"):
        backing = halo(knob) if selected else drop_shadow(knob, 5)
        disc = metal(knob, lighter(GOLD, 0.35) if selected else GOLD, depth=3)
        yield Sprite(name, backing + disc + place(scarab(outline=2), 0, 3, 1.08), centred(94))


def _key(colour, selected):
    cap = rect(-50, -50, 100, 92, 22)
    base = rect(-50, -42, 100, 92, 22)
    backing = halo(rect(-50, -50, 100, 100, 22), 7) if selected else drop_shadow(base, 4)
    top = shaded(cap, lighter(colour, 0.35) if selected else colour, 4, 3.6, shine=5)
    return backing + shape(base, darker(colour, 0.5), 3.6) + top


def _keypad_sprites():
    rub_out = papyrus("M-32 -4L-14 -24H26Q30 -24 30 -20V12Q30 16 26 16H-14Z", 3.2) + line("M-1 -12L15 4M15 -12L-1 4", 5)
    for name, selected in looks("ui/keypad/key"):
        yield Sprite(name, _key("#FBE3A8", selected), centred(116), {"digit": (0, -4)})
    for name, selected in looks("ui/keypad/delete"):
        yield Sprite(name, _key(TERRACOTTA, selected) + rub_out, centred(116))
    for digit in "0123456789":
        yield Sprite(f"Prefab/Tooltip/Sprites/{digit}", lettering(digit, 0, 21, 42, TEXT, 3.2), centred(44, 56))


def _child():
    """A young builder in a lotus headband."""
    hair = shaded(symmetric("M0 -72C44 -72 62 -44 60 -8L62 28Q44 38 20 32"), HAIR, 5, 3.4)
    collar = "".join(
        shape(ellipse(0, 42, radius * 1.2, radius), colour, 2)
        for radius, colour in ((44, TURQUOISE), (33, GOLD), (24, TERRACOTTA), (15, SKIN))
    )
    body = shaded(_CHILD_SHOULDERS, IVORY, 6, 3.4, collar + fill(rect(-15, 20, 30, 22), SKIN))
    eye = fill(ellipse(19, -8, 6.5, 8), INK) + fill(ellipse(31, 9, 8, 5), "#F0654E", 0.45)
    gleams = fill(circle(-21, -11, 2.6) + circle(17, -11, 2.6), WHITE)
    smile = shaded("M-13 12Q0 16 13 12Q10 26 0 26Q-10 26 -13 12Z", "#7A2424", 0, 2.4, fill(circle(0, 29, 9), "#F27C70"))
    fringe = fill("M-49 -12C-56 -76 56 -76 49 -12Q42 -22 40 -30H-40Q-42 -22 -49 -12Z", HAIR)
    band = tube("M-53 -38Q0 -56 53 -38", GOLD, 8, 2.6) + place(lotus(), 0, -48, 0.85) + gem(0, -47, 6, TERRACOTTA)
    nose = line("M-3 4Q0 7 3 4", 2.2, darker(SKIN, 0.8))
    face = shaded(_CHILD_FACE, SKIN, 5, 3.2, strength=0.16) + both_sides(eye) + gleams + nose + smile
    return hair + body + face + fringe + band


def _stranger():
    figure = fill(_CHILD_SHOULDERS, "#B79A78") + fill(circle(0, -14, 50), "#B79A78")
    return figure + lettering("?", 0, 10, 48, PAPYRUS, 3.2)


def _avatar(figure, sky):
    rim, window = circle(0, 0, 106), circle(0, 0, 90)
    view = fill(window, sky) + clip(window, fill("M-90 46Q-40 26 10 46T90 40V90H-90Z", SAND) + place(figure, 0, 4))
    studs = "".join(place(fill(circle(0, -98, 3.6), LAPIS), angle=angle) for angle in range(0, 360, 20))
    return drop_shadow(rim) + metal(rim) + studs + view + line(window, 3)


def sprites():
    yield from _field_sprites()
    yield from _slider_sprites()
    yield from _keypad_sprites()
    yield Sprite("ui/eye/open", _open_eye(), centred(88))
    yield Sprite("ui/eye/closed", _closed_eye(), centred(88))
    yield Sprite("ui/checkbox/unchecked", _checkbox(), centred(90))
    yield Sprite("ui/checkbox/checked", _checkbox() + place(tube(TICK, GREEN, 11), 4, -4, 1.15), centred(90))
    yield Sprite("ui/avatar/logged_in", _avatar(_child(), linear((0, SKY), (0.8, "#E2F6F0"))), centred(228))
    yield Sprite("ui/avatar/logged_out", _avatar(_stranger(), "#EADFC8"), centred(228))
