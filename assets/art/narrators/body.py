"""Arms, hands and jewellery. An arm hangs from the origin and reaches to the right; a hand points up from its wrist."""

from typing import NamedTuple

from kit.draw import fill, line, place, shaded, shape
from kit.palette import GOLD, INK, WARM_SHADE, WOOD, darker
from kit.paths import capsule, circle, ellipse, polar, polyline, rect, symmetric

_PALM = "M-12 2C-20 -10 -21 -24 -18 -34Q0 -42 19 -31C22 -20 19 -8 12 2Z"


class _Hand(NamedTuple):
    """Each finger is its knuckle's and its tip's (x, y); the thumb comes first."""

    fingers: tuple
    creases: str


class _Arm(NamedTuple):
    """`angle` turns the hand at the wrist, and `swing` the whole arm at the shoulder."""

    outline: str
    crease: str
    wrist: tuple
    angle: float
    swing: float = 0


_HANDS = {
    "wave": _Hand(
        (
            ((-10, -12), (-34, -30)),
            ((-12, -32), (-19, -61)),
            ((-2, -34), (-3, -68)),
            ((7, -33), (12, -64)),
            ((14, -27), (26, -51)),
        ),
        "M-11 -24Q-2 -19 -3 -8",
    ),
    "point": _Hand(
        (
            ((-11, -12), (-23, -30)),
            ((-11, -32), (-13, -70)),
            ((-1, -30), (0, -41)),
            ((8, -28), (9, -38)),
            ((15, -24), (17, -33)),
        ),
        "M-5 -42v15q4 6 9 0v-14M4 -26q5 6 9 0v-11M-17 -30q6 2 9 11",
    ),
    "offer": _Hand(
        (
            ((-10, -12), (-31, -31)),
            ((-11, -32), (-14, -61)),
            ((-2, -33), (-3, -67)),
            ((6, -32), (7, -64)),
            ((13, -27), (17, -54)),
        ),
        "M-8 -58l1 17M2 -61v19M12 -54l-2 15M-12 -24Q-3 -19 -4 -8",
    ),
    "rest": _Hand(
        (
            ((12, -12), (21, -36)),
            ((10, -30), (12, -52)),
            ((2, -32), (4, -57)),
            ((-6, -31), (-5, -55)),
            ((-13, -27), (-13, -47)),
        ),
        "M8 -53l-1 13M-1 -55v14M-9 -50v11M16 -38l-3 12",
    ),
}
_ARMS = {
    "up": _Arm(
        "M-14 -20C10 -30 38 -6 58 22C68 4 88 -12 99 -27L123 -11C116 16 98 56 78 70"
        "C64 79 46 72 30 56C14 42 -6 30 -20 14Z",
        "M58 22q4 6 4 13",
        (110, -18),
        28,
    ),
    "middle": _Arm(
        "M-14 -20C14 -30 38 4 52 50C74 44 100 49 122 46L129 75C104 86 72 99 48 98"
        "C30 97 20 82 10 62C2 46 -12 32 -20 14Z",
        "M52 50q-3 4 -3 10",
        (124, 61),
        72,
        -13,
    ),
    "down": _Arm(
        "M-14 -20C16 -30 38 4 49 48C56 68 63 84 62 104C61 126 56 146 54 162H26C22 136 15 112 17 90C6 62 -12 36 -20 14Z",
        "M17 90q6 0 10 -3",
        (40, 160),
        182,
    ),
    "staff": _Arm(
        "M-14 -20C14 -30 34 6 43 56Q54 56 68 58V90C56 98 44 105 30 101C14 96 10 74 4 58C-4 40 -14 30 -20 14Z",
        "M43 56q-4 4 -4 10",
        (58, 76),
        80,
    ),
    "across": _Arm(
        "M-14 -20C20 -30 42 10 54 62C64 100 56 122 32 124C10 126 -18 116 -40 108L-33 80"
        "C-18 82 -2 83 14 80C6 56 -12 36 -20 14Z",
        "M14 80q6 2 9 7",
        (-30, 96),
        -76,
    ),
}


class Limbs(NamedTuple):
    """One narrator's skin and bracelets. `side` is 1 for an arm on the right of the picture, and -1 on the left."""

    skin: str
    enamel: str
    scale: float

    def arm(self, pose, side, hand=None):
        arm = _ARMS[pose]
        limb = shaded(arm.outline, self.skin, (5 * side, 7), 4, strength=0.2) + line(arm.crease, 3)
        bracelet = shaded(rect(-19, -4, 38, 20, 5), GOLD, 4, 3.4, line("M-20 6H20", 6, self.enamel))
        end = place((self._hand(hand) if hand else "") + bracelet, *arm.wrist, angle=arm.angle)
        return place(limb + end, scale=self.scale, angle=arm.swing * side, mirror=side < 0)

    def _hand(self, name):
        hand = _HANDS[name]
        parts = [_PALM] + [capsule((*knuckle, 6.4), (*tip, 5.4)) for knuckle, tip in hand.fingers]
        silhouette = "".join(line(part, 7) for part in parts) + "".join(fill(part, self.skin) for part in parts)
        return silhouette + line(hand.creases, 2.2, darker(self.skin, 0.8))

    def fist(self):
        """A hand closed round something upright at the origin, with the wrist on the right."""
        back = shaded("M-8 -21Q14 -25 22 -12V14Q12 24 -8 21Z", self.skin, 4, 3.6, strength=0.2)
        fingers = "".join(shape(rect(-20, y, 28, 12, 6), self.skin, 2.8) for y in (11, 1, -9))
        thumb = shape("M14 -21Q0 -26 -14 -21Q-21 -14 -12 -9H6", self.skin, 3)
        return place(back + fingers + fill(rect(2, -7, 12, 26, 4), self.skin) + thumb, scale=self.scale)

    def foot(self):
        """A sandalled foot that stands on the origin, turned out to the right."""
        sole = shape(ellipse(12, -3, 36, 11), WOOD, 3.6)
        foot = shaded(
            "M-15 -70H15V-32C24 -24 42 -20 42 -10C40 0 0 2 -14 -6Q-20 -16 -15 -32Z", self.skin, 5, 3.8, strength=0.2
        )
        straps = line("M-15 -26Q6 -26 24 -12M17 -28L24 -12", 6, self.enamel) + shape(circle(24, -13, 5), GOLD, 2)
        return place(sole + foot + straps, scale=self.scale)

    def collar(self, width, drop, neck, colours):
        """The neck and a broad collar, whose rings drape over the shoulders and hide the arms' joints."""

        def ring(size):
            edge, bottom = neck + (width - neck) * size, 10 + drop * size
            return symmetric(
                f"M0 -14L{neck} -16Q{(neck + edge * 2) / 3:.1f} {6 * size - 16:.1f} {edge:.1f} {30 * size - 14:.1f}"
                f"C{edge * 0.94:.1f} {bottom * 0.7:.1f} {edge / 2:.1f} {bottom:.1f} 0 {bottom:.1f}"
            )

        beads = "".join(polyline([(0, -20), polar(200, angle, 0, -20)]) for angle in range(104, 260, 8))
        drawing = shaded(ring(1), colours[0], 6, 4, line(beads, 1.8, INK, 0.45))
        drawing += "".join(shape(ring(size), colour, 2.2) for size, colour in zip((0.78, 0.6, 0.38), colours[1:]))
        throat = shape(f"M{-neck} -50V-12C{-neck} 26 {neck} 26 {neck} -12V-50Z", self.skin, 3.4)
        return drawing + throat + fill(f"M{2 - neck} -50V-14Q0 4 {neck - 2} -12V-50Z", WARM_SHADE, 0.25)
