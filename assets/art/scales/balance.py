"""The balance, made to stand on the counter of `backdrop/scales` with its fulcrum at (0, 2.55).

Back to front:

- `scales/stand` has its pivot at the fulcrum. `scales/success` lights up on its `lamp` anchor.
- `scales/chains` hang by their pivot from the beam's anchors `left` and `right`, and reach to their own `pan` anchor.
  As the beam turns its ends move inwards by up to 0.12, which a slight turn of the chains makes up for.
- `scales/pan` has its pivot in the middle of its front step. Pieces up to 0.8 wide and 1.2 tall stand on its anchors
  `slot1` to `slot5` (in front) and `slot6` to `slot9` (behind, higher). The total's digits go on `tens` and `units`.
- `scales/beam` turns about its pivot at the fulcrum, and its needle with it.

`scales/tray` is the bare bowl of a pan, for the prototype.

`scales/digit/<0 to 9>` and the frames of a spinning digit, `scales/digit/spin<0 to 3>`, are white, to be tinted.
"""

from interface.materials import INLAYS, gem, hollow, metal
from kit.draw import both_sides, dashes, fill, line, place, shaded, shape, tube
from kit.lettering import lettering
from kit.motifs import glow, ground_shadow, lotus, sparkle
from kit.palette import GO, GOLD, IVORY, LAPIS, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE
from kit.paths import circle, polar, polyline, rect, symmetric, zigzag
from kit.sprite import Sprite, centred

_EDGE = "#8A5218"
_ARM = 400
_HEIGHT = 500
_CHAIN_LENGTH = 284
_LAMP = (0, 232)
_FRONT_SLOTS = [(x, 0) for x in (0, -80, 80, -160, 160)]
_BACK_SLOTS = [(x, -84) for x in (-40, 40, -120, 120)]
_DIGIT_BOX = centred(40, 52)


def _gilt(path, depth=4, inside="", colour=GOLD):
    return shaded(path, colour, depth, 3, inside, shine=3, ink=_EDGE)


def _dial():
    """The fan over which the needle swings. Its green middle means level."""
    fan = "M0 30L-66 132Q0 170 66 132Z"
    marks = "".join(polyline([polar(124, 180 + turn), polar(140, 180 + turn)]) for turn in (-18, -10, 10, 18))
    face = fill("M0 30L-12 160H12Z", GO) + line(marks, 3, _EDGE)
    return line(fan, 17, _EDGE) + line(fan, 11, GOLD) + shaded(fan, PAPYRUS, 3, 2.4, face, ink=_EDGE)


def _lamp(colour, sign):
    return (
        _gilt(circle(0, 0, 44))
        + shaded(circle(0, 0, 34), colour, 5, 2.4, ink=_EDGE)
        + line("M-15 -9H15M-15 9H15", 9, sign)
    )


def _stand():
    rings = "".join(line(f"M-40 {y}q40 10 80 0", 11, INLAYS[i % 3]) for i, y in enumerate(range(300, 380, 16)))
    post = _gilt(symmetric(f"M0 -20L16 -20L25 {_HEIGHT - 60}"), (9, 0), rings)
    sepals = place(lotus(TURQUOISE, IVORY, 1.1, _EDGE), 0, _HEIGHT - 40, 2.7)
    foot = _gilt(rect(-84, _HEIGHT - 52, 168, 26, 12)) + _gilt(rect(-122, _HEIGHT - 30, 244, 30, 12), colour=LAPIS)
    studs = "".join(fill(circle(x, _HEIGHT - 15, 5), GOLD) for x in range(-96, 97, 32))
    barbs = line("M0 -30V-92Q0 -106 12 -106M0 -48l-14 -12M0 -68l-14 -12M0 -48l14 -12M0 -68l14 -12", 2, "#9DB4C8")
    feather = shaded(
        "M-6 -24C-26 -50 -26 -116 8 -118C34 -118 36 -92 22 -88C24 -60 18 -42 6 -24Z", WHITE, 4, 3, barbs, ink=_EDGE
    )
    lamp = place(_lamp("#3B5688", "#6F8CC0"), *_LAMP)
    return ground_shadow(14, _HEIGHT, 160, 14) + feather + post + sepals + foot + studs + _dial() + lamp


def _beam():
    bands = "".join(line(f"M{x} -30V30", 12, INLAYS[i % 3]) for i, x in enumerate((96, 114, 132, 276, 294, 312)))
    bar = _gilt(symmetric(f"M0 -20L{_ARM} -9L{_ARM} 9L0 20"), (0, 7), both_sides(bands))
    end = place(lotus(TURQUOISE, IVORY, 2, _EDGE), _ARM + 4, 0, 1.35, 90) + _gilt(circle(_ARM, 0, 17), 3)
    needle = shape("M-9 20L0 138L9 20Z", TERRACOTTA, 2.6, _EDGE)
    return (
        needle
        + bar
        + both_sides(end + gem(_ARM, 0, 8, TERRACOTTA))
        + _gilt(circle(0, 0, 38))
        + gem(0, 0, 23, LAPIS, 2.6)
    )


def _chains():
    run = f"M0 14L206 72V{_CHAIN_LENGTH}"
    links = line(run, 5, _EDGE) + dashes(run, 12, _EDGE, 6, 14, "round") + dashes(run, 7, GOLD, 6, 14, "round")
    spreader = _gilt(rect(-206, 66, 412, 13, 6), (0, 4)) + both_sides(gem(206, 72, 9, TURQUOISE))
    return both_sides(links) + spreader + tube(circle(0, 16, 12), GOLD, 4, 2.4, _EDGE)


def _bowl():
    petals = "".join(
        shape(f"M{x - 17} 12Q{x - 14} 34 {x * 0.94} 44Q{x + 14} 34 {x + 17} 12Z", INLAYS[abs(x) // 36 % 3], 1.6, _EDGE)
        for x in range(-180, 181, 36)
    )
    bowl = metal(symmetric("M0 6L208 6C196 52 110 70 0 70"), outline=3.6, depth=8, inside=petals)
    return bowl + metal(rect(-218, -5, 436, 19, 9), outline=3.6, depth=3)


def _pan():
    drape = fill(zigzag(-168, -30, 336, 22, 28), "#F08A5C") + fill(rect(-170, -88, 340, 14), GOLD)
    step = shaded(rect(-168, -86, 336, 90, 10), TERRACOTTA, (8, 0), 3, drape, ink=_EDGE)
    windows = "".join(hollow(rect(x, 31, 42, 54, 9), "#24386A", 2) for x in (-44, 2))
    return step + _bowl() + metal(rect(-54, 22, 108, 72, 16), outline=3.4, depth=3) + windows


def _digit(sign, y=0):
    return lettering(sign, 0, y + 17, 34, WHITE, 3.2)


def _digit_sprites():
    for digit in "0123456789":
        yield Sprite(f"scales/digit/{digit}", _digit(digit), _DIGIT_BOX)
    for frame, (leaving, coming) in enumerate(("38", "85", "52", "23")):
        y = 16 + frame % 2 * 16
        drum = _digit(leaving, y) + _digit(coming, y - 48)
        yield Sprite(
            f"scales/digit/spin{frame}", place(drum, 0, -7, opacity=0.35) + place(drum, opacity=0.8), _DIGIT_BOX
        )


def sprites():
    yield Sprite("scales/stand", _stand(), (-180, -124, 360, _HEIGHT + 142), {"lamp": _LAMP})
    yield Sprite("scales/beam", _beam(), (-452, -44, 904, 188), {"left": (-_ARM, 0), "right": (_ARM, 0)})
    yield Sprite("scales/chains", _chains(), (-218, -4, 436, _CHAIN_LENGTH + 12), {"pan": (0, _CHAIN_LENGTH)})
    slots = {f"slot{number}": point for number, point in enumerate(_FRONT_SLOTS + _BACK_SLOTS, 1)}
    yield Sprite("scales/pan", _pan(), (-222, -90, 444, 188), slots | {"tens": (-23, 58), "units": (23, 58)})
    yield Sprite("scales/tray", _bowl(), (-222, -9, 444, 84))
    twinkles = sparkle(-46, -40, 16) + sparkle(52, 30, 12)
    yield Sprite("scales/success", glow(0, 0, 110, "#E8FFB0") + _lamp(GO, WHITE) + twinkles, centred(220))
    yield from _digit_sprites()
