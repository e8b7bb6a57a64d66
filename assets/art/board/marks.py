"""What is drawn over the board for a moment.

`board/arrow/dot` and `board/arrow/head` are white, to be tinted; the head points up. `board/mark/check` rings a king
in danger; its pivot goes half a square above his. `board/mark/selected` lies under the piece that has been picked.
`board/mark/impact` is the burst of a capture, `board/mark/star` circles a dazed piece, and `board/mark/value` is a
plate for the green or red number that rises from a capture.
"""

from kit.draw import fill, line, place, radial, shaded, shape
from kit.motifs import glow, sparkle
from kit.palette import GOLD, INK, PAPYRUS, WHITE
from kit.paths import centred_rect, circle, polar, polygon, star
from kit.sprite import UNIT, Sprite, centred

_ALARM = "#F0442E"


def _tintable(path, depth):
    """Grey shading and a dark rim keep their depth under any tint."""
    return place(fill(path, INK, 0.25), 2.5, 3.5) + shaded(
        path, "#E4E4E4", depth, 3.2, shine=3.5, ink="#3A3A3A", tint="#000000", gloss=1
    )


def _burst(outer, inner, points):
    """A star whose every other ray is shorter."""
    radii = (outer, inner, outer * 0.8, inner)
    return polygon(polar(radii[step % 4], 180 * step / points) for step in range(2 * points))


def _check():
    halo = fill(circle(0, 0, 76), radial((0.5, _ALARM, 0), (0.74, _ALARM, 0.6), (1, _ALARM, 0)))
    ring = halo + line(circle(0, 0, 57), 8, _ALARM) + line(circle(0, 0, 57), 2.4, PAPYRUS)
    exclamation = shape("M-6 -19Q0 -23 6 -19L3.5 4Q0 6 -3.5 4Z", WHITE, 2.2) + shape(circle(0, 14, 5), WHITE, 2.2)
    badge = shaded(star(0, 0, 38, 28, 10), _ALARM, 4, 3.6, shine=3, gloss=0.35) + exclamation
    return place(ring + place(badge, 48, -44, 0.8, 12), 0, UNIT / 2)


def gold_star(radius, outline=3):
    return shaded(star(0, 0, radius, radius * 0.52), GOLD, radius * 0.16, outline, shine=radius * 0.12)


def _impact():
    flash = shape(_burst(62, 32, 10), "#FF9A2E", 3.2, "#B8431C") + fill(_burst(47, 24, 10), "#FFE56B")
    chips = "".join(place(gold_star(9, 2), *polar(66, angle), angle=angle) for angle in (38, 112, 182, 252, 326))
    return glow(0, 0, 78) + flash + sparkle(0, 0, 26) + chips


def _value_plate():
    return shape(centred_rect(92, 60, 30), "#2B2748", 7) + line(centred_rect(88, 56, 28), 3, GOLD)


def _selected():
    tile = centred_rect(99, 99, 14)
    return fill(tile, "#FFF3A8", 0.85) + line(tile, 7, "#F59A1B") + line(centred_rect(91, 91, 11), 2, WHITE, 0.8)


def sprites():
    head = "M-27 20Q-32 22 -29 16L-4 -27Q0 -33 4 -27L29 16Q32 22 27 20L0 11Z"
    yield Sprite("board/arrow/dot", _tintable(circle(0, 0, 14), 3.5), centred(40))
    yield Sprite("board/arrow/head", _tintable(head, 4), centred(72))
    yield Sprite("board/mark/check", _check(), (-82, -26, 164, 158))
    yield Sprite("board/mark/selected", _selected(), centred(UNIT))
    yield Sprite("board/mark/impact", _impact(), centred(160))
    yield Sprite("board/mark/star", gold_star(16, 2.4), centred(38))
    yield Sprite("board/mark/value", _value_plate(), centred(104, 72))
