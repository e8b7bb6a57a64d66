"""The pop-up menu, the message panel, and the furniture of their pages. Pivots are in the middle unless noted.

- `ui/menu/frame` is a great scroll that stands at the origin; a page may use 11.2 by 8.8 of it. It has anchors for the
  `close` and `back` buttons, the `title`, and the `previous` and `next` buttons. To unroll it instead, use its parts:
  stretch `ui/menu/sheet` and move a `ui/menu/roll` to each of the sheet's anchors `left` and `right`.
- `ui/menu/garden`, also at the origin, paints plants on the margins of a page that is only 8.5 wide.
- `ui/menu/title` takes a white label, 5.4 wide at most.
- `ui/menu/row` and `ui/menu/row_strong` (a heading or a total) are bands 11 by 0.72 behind the lines of a table;
  `ui/menu/divider` parts two groups; `ui/menu/panel` (5.3 by 3.4) gathers one.
- `ui/popup` is the message panel. With its pivot at y = -3.7 it is in view, and at -7.7 out of it. Anchors: `title`
  (white label), `body` (the middle of a text box of 7.2 by 1.7), `input` (a prompt's field) and `close`.
- `ui/callout` is a small scroll for a tutorial text of 3.6 by 1.7.
"""

from interface.buttons import GREEN
from interface.materials import drop_shadow, hollow, inlay_band, metal, plaque
from interface.symbols import TICK
from kit.draw import both_sides, fill, line, linear, place, shaded, shape, tube
from kit.motifs import HIEROGLYPHS, lotus, papyrus_fibres, scroll
from kit.palette import DUNE, GOLD, LAPIS, PAPYRUS, PAPYRUS_DARK, SAND, TERRACOTTA, TURQUOISE, WHITE
from kit.paths import centred_rect, circle, rect, symmetric, zigzag
from kit.sprite import UNIT, Sprite, centred

_HALF_WIDTH, _HALF_HEIGHT = 660, 506


def _border():
    """The painted strip along the sheet's top edge."""
    top = 12 - _HALF_HEIGHT
    teeth = place(fill(zigzag(-_HALF_WIDTH, -9, 2 * _HALF_WIDTH, 9, 22), GOLD), 0, top + 9, (1, -1))
    return teeth + inlay_band(-_HALF_WIDTH, top - 2, 2 * _HALF_WIDTH, 11, 33, DUNE)


def _sheet():
    x, y = _HALF_WIDTH, _HALF_HEIGHT
    edge = f"M{-x} {-y}Q{-x / 2} {6 - y} 0 {1 - y}T{x} {-y}V{y}Q{x / 2} {y - 5} 0 {y}T{-x} {y}Z"
    curl = linear((0, DUNE, 0.6), (0.07, DUNE, 0), (0.95, DUNE, 0), (1, DUNE, 0.45), towards=(1, 0))
    grain = place(papyrus_fibres(2 * x, 2 * y), opacity=0.7)
    surface = grain + _border() + place(_border(), scale=(1, -1)) + fill(edge, curl)
    return drop_shadow(edge, 12) + shaded(edge, PAPYRUS, 0, 4, surface)


def _roll():
    reach = _HALF_HEIGHT + 2
    carvings = "".join(
        place(line(sign, 2.6, "#C9964E"), -2, i * 66 - 231, 0.85) for i, sign in enumerate(HIEROGLYPHS.values())
    )
    stripes = ((300, LAPIS), (314, GOLD), (328, TERRACOTTA), (342, GOLD), (356, TURQUOISE))
    rings = "".join(line(f"M-32 {side * y}q32 9 64 0", 12, colour) for y, colour in stripes for side in (-1, 1))
    barrel = centred_rect(58, 2 * reach, 8)
    body = shaded(barrel, "#FBE6B4", (17, 0), 4, carvings + rings, shine=7, tint="#C07A30", strength=0.35)
    finial = metal(symmetric("M0 -28C14 -28 20 -18 16 -6"), TURQUOISE, 3.4) + metal(rect(-36, -10, 72, 20, 9), depth=3)
    return drop_shadow(barrel, 12) + body + place(finial, 0, -reach) + place(finial, 0, reach, (1, -1))


def _frame_sprites():
    sheet, roll, x = _sheet(), _roll(), _HALF_WIDTH
    anchors = {
        "close": (x - 12, -452),
        "back": (12 - x, -452),
        "title": (0, -4.15 * UNIT),
        "previous": (-290, 474),
        "next": (290, 474),
    }
    yield Sprite("ui/menu/frame", sheet + place(roll, -x) + place(roll, x), centred(1404, 1080), anchors)
    yield Sprite("ui/menu/sheet", sheet, centred(2 * x + 16, 1044), {"left": (-x, 0), "right": (x, 0)})
    yield Sprite("ui/menu/roll", roll, centred(84, 1080))


def _garden():
    stem, leaf = "#8DB868", "#B9DA8C"
    umbel = shape("M0 4L-34 -38Q0 -62 34 -38Z", leaf, 2.4, stem) + line("M0 0L-14 -42M0 0V-44M0 0L14 -42", 1.8, stem)
    blossom = place(lotus("#F6B3A4", PAPYRUS, 1.6, "#DC8672"), 0, 4, 1.5)
    stalks = ((4, 620, umbel), (-30, 470, blossom), (34, 380, umbel), (-26, 250, umbel), (26, 150, blossom))
    plants = "".join(
        line(f"M{x * 0.2} 0Q{x * 0.2} {-height * 0.7} {x} {-height}", 5, stem) + place(head, x, -height, angle=x * 0.3)
        for x, height, head in stalks
    )
    blades = shape(symmetric("M0 -96Q12 -60 10 -30Q24 -68 52 -80Q32 -40 26 0"), leaf, 2.4, stem)
    pond = place(line(HIEROGLYPHS["water"], 2, "#86CFD0"), 0, 18, (3.4, 1.3))
    return both_sides(place(plants + blades + pond, 548, 420))


def _winged_plate(width, height):
    """A lapis name plate between two lotus blossoms."""
    blossom = place(lotus(TURQUOISE, PAPYRUS, 2), width / 2 - 8, 0, height / 62, 90)
    return both_sides(blossom) + plaque(width, height, LAPIS)


def _furniture_sprites():
    yield Sprite("ui/menu/title", _winged_plate(660, 92), centred(760, 112))
    yield Sprite("ui/menu/garden", _garden(), (-630, -270, 1260, 730))
    band = centred_rect(1188, 78, 20)
    yield Sprite("ui/menu/row", fill(band, PAPYRUS_DARK, 0.5), centred(1192, 82))
    yield Sprite("ui/menu/row_strong", shape(band, "#FFDF86", 2.4, DUNE), centred(1192, 82))
    rule = both_sides(line("M40 0H440", 3, DUNE) + fill(circle(452, 0, 4), DUNE))
    yield Sprite("ui/menu/divider", rule + place(lotus(SAND, PAPYRUS, 2, DUNE), 0, 15), centred(920, 40))
    yield Sprite("ui/menu/panel", hollow(centred_rect(572, 368, 26), "#FBE9BE", ink=DUNE), centred(578, 374))


def chosen_marker(width, height, radius):
    """A green frame with a tick, for a plate of the given size."""
    badge = shape(circle(0, 0, 20), GREEN, 3) + place(line(TICK, 11, WHITE), scale=0.5)
    return tube(centred_rect(width - 4, height - 4, radius), GREEN, 9) + place(badge, width / 2 - 8, 8 - height / 2)


def _popup():
    width, height, middle = 880, 310, -42
    trim = inlay_band(-400, height / 2 - 24, 800, 8, 25, DUNE)
    title_y = middle - height / 2 + 2
    drawing = place(scroll(width, height, roll_radius=26) + trim, 0, middle) + place(_winged_plate(560, 78), 0, title_y)
    anchors = {"title": (0, title_y), "body": (0, -52), "input": (0, 36), "close": (width / 2, title_y + 16)}
    return Sprite("ui/popup", drawing, (-474, -240, 948, 380), anchors)


def sprites():
    yield from _frame_sprites()
    yield from _furniture_sprites()
    yield _popup()
    yield Sprite("ui/callout", scroll(450, 220, roll_radius=20), centred(500, 260))
