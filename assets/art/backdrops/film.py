"""`backdrop/film`: the two friezes that show above and below the opening film on a narrow screen."""

from backdrops.props import REACH, band
from kit.draw import fill, place
from kit.motifs import lotus
from kit.palette import GOLD, INK, LAPIS, TURQUOISE, darker
from kit.paths import zigzag
from kit.sprite import BACKDROP, Sprite

_FILM_EDGE = 405


def _frieze():
    teeth = fill(zigzag(-REACH, _FILM_EDGE + 10, 2 * REACH, 16, 30), GOLD)
    flowers = "".join(place(lotus(TURQUOISE, GOLD, 1.5, INK), x, 508, 1.3) for x in range(-840, 841, 120))
    return band(_FILM_EDGE, 11, GOLD) + teeth + flowers


def sprites():
    yield Sprite("backdrop/film", band(-540, 1080, darker(LAPIS)) + _frieze() + place(_frieze(), angle=180), BACKDROP)
