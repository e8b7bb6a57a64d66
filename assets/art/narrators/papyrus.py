"""The scroll that shows the narrators' words."""

from kit.draw import fill, line, place, shaded
from kit.motifs import scroll
from kit.palette import GO, TERRACOTTA, TURQUOISE
from kit.paths import zigzag
from kit.sprite import Sprite, centred


def sprites():
    border = fill(zigzag(-340, -113, 680, 9, 16), TURQUOISE, 0.55) + line("M-340 -103H340", 2, TERRACOTTA, 0.55)
    sheet = scroll(750, 252, roll_radius=23) + border + place(border, angle=180)
    anchors = {"text_top_left": (-334, -96), "text_bottom_right": (334, 96), "more": (324, 118)}
    yield Sprite("narrator/papyrus", sheet, centred(806, 300), anchors)
    pointer = shaded("M-20 -16H20Q27 -16 23 -9L5 17Q0 23 -5 17L-23 -9Q-27 -16 -20 -16Z", GO, 4, 3.5, shine=3)
    yield Sprite("narrator/more", pointer, centred(58, 48))
