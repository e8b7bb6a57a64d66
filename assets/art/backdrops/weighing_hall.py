"""`backdrop/scales`: the market's weighing hall. The top of its counter is at y = -2.08."""

from backdrops.props import STONE, band, basket, cat, column, desert_view, frieze, paving, potted_reeds, prop
from backdrops.props import vase
from kit.draw import both_sides, fill, line, linear, place
from kit.motifs import HIEROGLYPHS, glow, ground_shadow, lotus
from kit.palette import DUNE, GOLD, LAPIS, PALM, TURQUOISE, VIOLET, WHITE, darker
from kit.paths import rect, star
from kit.sprite import BACKDROP, Sprite

_COUNTER_TOP = 225


def _wall():
    signs = list(HIEROGLYPHS.values())
    carvings = "".join(
        place(line(signs[(file * 3 + row) % len(signs)], 2.2, "#58AEB8"), file * 130, row * 92 - 390, 1.5)
        for file in range(-5, 6)
        for row in range(7)
    )
    rules = line("".join(f"M{x} -440V230" for x in range(-715, 716, 130)), 2.4, "#58AEB8")
    plaster = band(-540, 900, linear((0, "#56AFC0"), (0.5, "#86D2D0"), (1, "#A8E0D2")))
    return plaster + place(carvings + rules, opacity=0.45) + glow(0, -90, 620, WHITE, 0.4)


def _ceiling():
    stars = "".join(star(x, -505 + (x // 60 % 2) * 16, 10, 4) for x in range(-1500, 1501, 60))
    shadow = band(-456, 40, linear((0, "#1F5A78", 0.4), (1, "#1F5A78", 0)))
    return shadow + band(-540, 72, "#2C5596") + fill(stars, GOLD, 0.55) + band(-470, 14, STONE) + band(-458, 3, DUNE)


def _archway():
    opening = rect(-170, -440, 340, 650, 12)
    return prop(rect(-196, -466, 392, 676, 16), STONE, 8) + desert_view(opening) + line(opening, 3, darker(STONE, 0.7))


def _column():
    """A column whose lotus comes below the corner buttons, under a plain block that carries the ceiling."""
    return prop(rect(-80, -860, 160, 108, 4), STONE, (16, 0)) + column(758)


def _counter():
    panel = prop(rect(-80, -62, 160, 124, 12), "#EBC585", -5) + place(lotus(DUNE, STONE, 1.2, darker(DUNE)), 0, 34, 2.2)
    front = prop(rect(-664, _COUNTER_TOP + 20, 1328, 220), STONE, (14, 0), band(_COUNTER_TOP, 44, darker(STONE), 0.6))
    slab = prop(rect(-690, _COUNTER_TOP - 8, 1380, 34, 10), "#FCEBC2", (0, 10))
    plinth = prop(rect(-680, 448, 1360, 30, 8), LAPIS, (0, 8))
    return ground_shadow(20, 480, 780, 26) + front + both_sides(place(panel, 560, 356)) + slab + plinth


def sprites():
    hall = _wall() + band(280, 70, DUNE) + frieze(240) + paving(340, "#E9BC78")
    hall += both_sides(place(_archway(), 1170, 130)) + "".join(
        place(_column(), x, 400) for x in (-850, 850, -1470, 1470)
    )
    left = place(basket("#F29A38"), -790, 500) + place(vase(TURQUOISE), -920, 520) + place(potted_reeds(), -1300, 500)
    right = place(cat("#8E8AB0"), 780, 505) + place(basket(PALM), 930, 525) + place(basket(VIOLET), 1290, 490)
    yield Sprite("backdrop/scales", hall + _ceiling() + _counter() + left + right, BACKDROP)
