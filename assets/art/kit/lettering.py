"""A rounded stroke alphabet for the few signs that belong to a picture. Words belong to labels."""

from kit.draw import line, place
from kit.palette import INK, TEXT

CAP_HEIGHT = 14.5
_GAP = 1.5
_BOWL = "M4.7 -10a4.7 5 0 1 0 .01 0"

# Each sign's width and centre line. The baseline is y = 0, and small letters are 10 high.
GLYPHS = {
    "a": (9.4, _BOWL + "M9.4 -10V0"),
    "b": (9.4, _BOWL + "M0 -15V0"),
    "c": (8, "M8 -8.7A4.8 5 0 1 0 8 -1.3"),
    "d": (9.4, _BOWL + "M9.4 -15V0"),
    "e": (9, "M.3 -5H9C9 -11.7 0 -11.7 0 -5C0 0 5 1 8.2 -1.2"),
    "f": (6, "M6.5 -14.7Q2 -15.8 2 -11V0M-.5 -9.5H6"),
    "g": (9.4, _BOWL + "M9.4 -10V0C9.4 5.5 3.5 5.7 1 3.7"),
    "h": (8.4, "M0 -15V0M0 -5.5C0 -11.3 8.4 -11.7 8.4 -6V0"),
    "0": (9, "M4.5 -14.5C-1.5 -14.5 -1.5 0 4.5 0C10.5 0 10.5 -14.5 4.5 -14.5"),
    "1": (5.5, "M0 -11.3L4.3 -14.5V0"),
    "2": (9, "M.3 -11.5C1.5 -16 9 -15.4 8.6 -10.5C8.4 -7.5 3 -4 0 0H9"),
    "3": (9, "M.6 -13C5 -16.5 11 -13 7 -9Q5.6 -7.7 3.6 -7.7C12.5 -7.7 9 3.8 0 -1.5"),
    "4": (10, "M7.5 0V-14.5L0 -4H10"),
    "5": (9, "M8 -14.5H1.6L.8 -8.2C11.5 -12 11.5 4 0 -1.2"),
    "6": (9, "M7.3 -14.5C2 -14 0 -9 0 -4.6a4.5 4.6 0 1 0 0 -.01"),
    "7": (9, "M0 -14.5H9L3 0"),
    "8": (9, "M4.5 -14.5a3.7 3.3 0 1 0 .01 0M4.5 -7.9a4.5 4 0 1 0 .01 0"),
    "9": (9, "M1.7 0C7 -.5 9 -5.5 9 -9.9a4.5 4.6 0 1 0 0 .01"),
    "+": (9, "M0 -7H9M4.5 -11.5V-2.5"),
    "-": (7, "M0 -7H7"),
    "=": (9, "M0 -9.7H9M0 -4.3H9"),
    "!": (1, "M.5 -14.5V-5M.5 0v.1"),
    "?": (8, "M0 -11.5C.5 -15.8 8 -15.6 8 -11.2C8 -8 4 -8.2 4 -5M4 0v.1"),
    " ": (3, "M0 0"),
}


def lettering(
    text, x=0, y=0, height=20, colour=TEXT, weight=2.7, outline=0, ink=INK, align=0.5, glyphs=GLYPHS, tracking=0
):
    """`text` on the baseline `y`, with digits `height` tall. `align` is the share of it that lies left of `x`."""
    starts, pen, spacing = [], 0, weight + _GAP + tracking
    for sign in text:
        starts.append(pen)
        pen += glyphs[sign][0] + spacing
    scale = height / CAP_HEIGHT

    def strokes(width, paint):
        return "".join(place(line(glyphs[sign][1], width, paint), start) for sign, start in zip(text, starts))

    edge = strokes(weight + 2 * outline / scale, ink) if outline else ""
    return place(edge + strokes(weight, colour), x - (pen - spacing) * scale * align, y, scale)
