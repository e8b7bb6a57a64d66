"""The language buttons and the logos. All pivots are in the middle.

- `Prefab/Menus/Settings/languages/<en, he, ar, ru, uk>` is a button 1.8 by 1.7 that bears its language's own name.
  `ui/language_marker` lies over the chosen one.
- `logo/Logo_<Language>` is 9.4 by 6.6. `logo/emblem` is its wordless crest, for the time before a language is chosen.
"""

from typing import NamedTuple

from interface.alphabets import word
from interface.mascot import knight
from interface.materials import enamel, gem, metal, papyrus, plaque
from interface.menus import chosen_marker
from kit.draw import both_sides, fill, line, place, shaded, shape
from kit.motifs import glow, sparkle
from kit.palette import GOLD, INK, LAPIS, PAPYRUS, TERRACOTTA, TEXT, TURQUOISE, VIOLET, WHITE, darker, lighter
from kit.paths import circle, rect, star, symmetric
from kit.sprite import Sprite, centred

_BUTTON_SIZE = 194, 184
_BUTTON_BOX = centred(230, 220)


class Language(NamedTuple):
    name: str
    code: str
    own_name: str
    initials: str
    colour: str
    quillaby: str
    chess: str


_LANGUAGES = (
    Language("English", "en", "English", "En", TERRACOTTA, "Quillaby", "Chess"),
    Language("Hebrew", "he", "עברית", "עב", LAPIS, "קווילאבי", "שחמט"),
    Language("Arabic", "ar", "العربية", "ع", "#F29A38", "كويلابي", "شطرنج"),
    Language("Russian", "ru", "Русский", "Ру", VIOLET, "Квиллаби", "Шахматы"),
    Language("Ukrainian", "uk", "Українська", "Ук", TURQUOISE, "Квіллабі", "Шахи"),
)


def _button(language):
    speech = "M-34 -68H34Q56 -68 56 -46V-24Q56 -2 34 -2H-6L-30 14L-25 -2H-34Q-56 -2 -56 -24V-46Q-56 -68 -34 -68Z"
    bubble = papyrus(speech, 3) + word(language.initials, 0, -22, 31, TEXT, 3)
    height = 18.5 if len(language.own_name) > 7 else 24
    label = fill(rect(-100, 22, 200, 70), PAPYRUS) + line("M-100 22H100", 2.6)
    plate = plaque(*_BUTTON_SIZE, language.colour, 30, inside=label)
    return plate + bubble + word(language.own_name, 0, 50 + height / 2, height, TEXT, 2.6)


def _feather_row(reach, width, colour):
    """The feathers of one wing, fanned out from its upper edge."""
    feathers = ""
    for index in range(10):
        share = index / 9
        length = reach * (0.72 + 0.5 * share)
        blade = symmetric(f"M0 0L{width / 2} 0C{width * 0.7} {length * 0.7} {width / 2} {length} 0 {length}")
        feather = shaded(blade, colour, (5, 0), 3) + line(f"M0 0V{length * 0.75}", 2, lighter(colour, 0.5))
        feathers += place(feather, 92 + 205 * share, -8 - 44 * share, angle=-8 - 80 * share**1.3)
    return feathers


def _emblem():
    shoulder = "M70 16C130 22 190 -14 250 -22C300 -28 330 -50 344 -84C290 -62 240 -76 190 -68C140 -60 110 -52 70 -56Z"
    wing = _feather_row(130, 36, LAPIS) + _feather_row(82, 32, TURQUOISE) + metal(shoulder, depth=7)
    jewels = gem(150, -26, 11, TERRACOTTA) + gem(196, -39, 9, LAPIS) + gem(238, -46, 7, TERRACOTTA)
    disc = circle(0, 0, 112)
    sunburst = fill(star(0, 0, 150, 60, 16), "#F58A4C") + glow(0, 0, 110, "#FFD980")
    sun = metal(circle(0, 0, 130), outline=5, depth=6) + enamel(disc, TERRACOTTA, 4, sunburst)
    return both_sides(wing + jewels) + sun + place(knight(outline=2.6), -3, 2, 1.52)


def _golden_word(text, y, height):
    weight, depth = 3.3, 10
    base = "".join(word(text, 0, y + drop, height, INK, weight, outline=7) for drop in (0, depth))
    side = "".join(word(text, 0, y + drop, height, "#D9822A", weight) for drop in (depth, depth / 2))
    face = word(text, 0, y, height, GOLD, weight) + word(text, -3, y - 5, height, "#FFF0A8", 0.9, tracking=weight - 0.9)
    return word(text, 0, y + depth / 2, height, PAPYRUS, weight, outline=19, ink=PAPYRUS) + base + side + face


def _ribbon():
    tail = shaded("M220 -26H344L314 20L344 66H220Z", darker(TERRACOTTA, 0.2), 5, 4) + shape("M220 52H270L220 66Z", INK)
    band = symmetric("M0 -56L260 -56Q270 -56 270 -46L270 44Q270 54 260 54")
    return both_sides(tail) + shaded(band, TERRACOTTA, (0, 9), 4.5, line("M-280 -45H280M-280 43H280", 4, GOLD))


def _logo(language):
    twinkles = sparkle(-410, -100, 24, WHITE, 2.5) + sparkle(424, -84, 17, WHITE, 2.5)
    baseline, height = (12, 46) if language.code == "ar" else (26, 54)
    subtitle = place(_ribbon() + word(language.chess, 0, baseline, height, PAPYRUS, 3, outline=3.5), 0, 262)
    return place(_emblem(), 0, -196) + subtitle + _golden_word(language.quillaby, 116, 126) + twinkles


def sprites():
    for language in _LANGUAGES:
        yield Sprite(f"Prefab/Menus/Settings/languages/{language.code}", _button(language), _BUTTON_BOX)
        yield Sprite(f"logo/Logo_{language.name}", _logo(language), centred(1016, 712))
    yield Sprite("ui/language_marker", chosen_marker(*_BUTTON_SIZE, 30), _BUTTON_BOX)
    yield Sprite("logo/emblem", _emblem(), centred(940, 280))
