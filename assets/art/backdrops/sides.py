"""The pillar that stands at each side of a screen wider than 16:9, and the signs that light up on it.

`ui/side/pillar` is 2.2 by 10, with its pivot in the middle. `ui/side/light<0 to 5>` goes on the anchor `light<0 to 5>`.
"""

from backdrops.props import STONE, column, prop
from kit.draw import line, place, shape
from kit.motifs import HIEROGLYPHS, glow
from kit.palette import GOLD, LAPIS, WHITE, darker
from kit.paths import rect
from kit.sprite import Sprite, centred

_SIGNS = [HIEROGLYPHS[name] for name in ("sun", "bird", "eye", "water", "feather", "ankh")]
_HEIGHTS = [-104 + index * 78 for index in range(len(_SIGNS))]
_SIGN_SCALE = 1.45
_FOOT = 540
# The lotus comes so far below the top that the corner buttons lie on a plain block.
_DROP = 165


def _cartouche():
    loop = rect(-43, -150, 86, 498, 43)
    plate = line(loop, 13, darker(GOLD, 0.7)) + shape(loop, LAPIS, 8, GOLD)
    return plate + "".join(place(line(sign, 2.6, "#7FA6DE"), 0, y, _SIGN_SCALE) for sign, y in zip(_SIGNS, _HEIGHTS))


def sprites():
    block = prop(rect(-72, -_FOOT, 144, _DROP + 6, 4), STONE, (18, 0))
    pillar = block + place(column(2 * _FOOT - _DROP, carving=place(_cartouche(), 0, -_FOOT)), 0, _FOOT)
    yield Sprite(
        "ui/side/pillar", pillar, centred(238, 2 * _FOOT), {f"light{i}": (0, y) for i, y in enumerate(_HEIGHTS)}
    )
    for index, sign in enumerate(_SIGNS):
        lit = place(line(sign, 5.5, GOLD) + line(sign, 2.2, WHITE), scale=_SIGN_SCALE)
        yield Sprite(f"ui/side/light{index}", glow(0, 0, 62, "#FFE27A", 0.8) + lit, centred(124))
