"""The scroll that shows the narrators' words."""

from kit.draw import fill, line, place, shaded
from kit.motifs import scroll
from kit.palette import GO, TERRACOTTA, TURQUOISE
from kit.paths import zigzag
from kit.sprite import Sprite, centred


def sprites():
    border = fill(zigzag(-340, -113, 680, 9, 16), TURQUOISE, 0.55) + line("M-340 -103H340", 2, TERRACOTTA, 0.55)
    sheet = scroll(750, 252, roll_radius=23) + border + place(border, angle=180)
    anchors = {"text_top_left": (-334, -100), "text_bottom_right": (334, 100), "more": (392, 10), "skip": (-376, -132)}
    yield Sprite("narrator/papyrus", sheet, centred(806, 300), anchors)
    pointer = shaded("M-34 -36Q-34 -52 -20 -44L38 -8Q50 0 38 8L-20 44Q-34 52 -34 36Z", GO, 7, 4, shine=5)
    yield Sprite("narrator/more", pointer, centred(104, 108))
