"""The splendid city, the storm that ruins it, and the king and queen who ask for help.

The times agree with the sound track, assets/sound/recipes/intro.txt.
"""

import math
import random
from functools import cache

from city import landscape, view
from city.buildings import building
from city.masonry import BRONZE, GOLDEN, PRECIOUS, RUIN, SILVER
from city.temples import DESIGNS
from intro.storm import gusts, storm
from kit.draw import fill, place, shape
from kit.motifs import glow, sparkle
from kit.palette import GOLD, PAPYRUS, WHITE
from kit.paths import centred_rect, circle, polar
from kit.sprite import Sprite, centred
from narrators.king import KING
from narrators.queen import QUEEN

SECONDS = 15

_THUDS = (4.4, 5.5, 6.4)
_KING_SPEAKS, _QUEEN_SPEAKS, _HOPE = (8.3, 10.8), (11.2, 13.4), 13.4
_DREAM = ((11.1, RUIN), (11.9, BRONZE), (12.4, SILVER), (12.9, GOLDEN), (_HOPE, PRECIOUS))
_JEWELS = ("temple2", "temple5", "temple7", "arena")
_SCREEN = centred_rect(1920, 1080)


def _eased(seconds, start, end):
    """Glides from 0 at `start` to 1 at `end`."""
    share = min(1, max(0, (seconds - start) / (end - start)))
    return share * share * (3 - 2 * share)


def _storm_position(seconds):
    return (seconds - 5.4) * 620


@cache
def _scenery():
    return landscape.sky() + landscape.land()


def _twinkles(seconds):
    chance = random.Random(1)
    drawing = ""
    for x, y in landscape.PLOTS.values():
        size = 22 * math.sin(4 * seconds + chance.uniform(0, math.tau))
        spot = x + chance.randint(-70, 90), y - chance.randint(60, 170)
        if size > 1 and x > _storm_position(seconds):
            drawing += sparkle(*spot, size)
    return drawing


def _city(seconds):
    def stage_of(name):
        if landscape.PLOTS[name][0] < _storm_position(seconds):
            return RUIN
        return PRECIOUS if name in _JEWELS else GOLDEN

    closeness = 1 - _eased(seconds, 0.2, 3.2)
    zoom = 1.03 + 0.85 * closeness
    jolt = sum(math.exp(-6 * (seconds - thud)) * math.sin(45 * (seconds - thud)) for thud in _THUDS if seconds > thud)
    world = _scenery() + view.traffic(seconds) + view.town(stage_of) + _twinkles(seconds)
    return place(world, -330 * closeness * zoom + 10 * jolt, 195 * closeness * zoom + 14 * jolt, zoom)


def _weather(seconds):
    wind = _eased(seconds, 2.6, 3.8) - _eased(seconds, 7, 8.2)
    gloom = 0.3 * (_eased(seconds, 2.6, 4) - _eased(seconds, _HOPE - 0.6, _HOPE + 0.6)) + 0.1 * wind
    drawing = fill(_SCREEN, "#B8783C", gloom)
    if wind > 0:
        drawing += place(storm(seconds), _storm_position(seconds), opacity=1 - _eased(seconds, 7.5, 8.1))
    return drawing + gusts(seconds, wind)


def _narrator(puppet, side, speech, seconds):
    speaking, hopeful = speech[0] <= seconds < speech[1], seconds >= _HOPE
    resting_mouth = "smile" if seconds >= _QUEEN_SPEAKS[0] else "sad"
    vowels = "oaeuaoeau" if resting_mouth == "smile" else "ouoauouo"
    mouth = vowels[int((seconds - speech[0]) * 8) % len(vowels)] if speaking else resting_mouth
    eyes = "closed" if (seconds + side * 0.5) % 2.6 < 0.13 else "open"
    hand = "up" if hopeful else "middle" if speaking else "down"
    figure = puppet.portrait(mouth, eyes, hand, nod=(3 if speaking or hopeful else 1) * math.sin(4 * seconds + side))
    hidden = 1 - _eased(seconds, 7.4, 8.2)
    return place(figure, side * 610, 730 + 900 * hidden + 4 * math.sin(2.5 * seconds + side), 1.55)


def _dream(seconds):
    """What the queen hopes for: a temple that rises stage by stage."""
    since, stage = max((start, stage) for start, stage in _DREAM if start <= seconds)
    bounce = 1 + 0.12 * math.exp(-7 * (seconds - since))
    beads = shape(circle(330, 70, 24) + circle(384, 96, 14), PAPYRUS, 4, GOLD)
    bubble = shape(circle(0, 0, 290), PAPYRUS, 10, GOLD) + glow(0, 0, 280, "#FFE070", 0.2 * stage.rank)
    temple = place(building(DESIGNS[5], stage), -14, 170, 1.55 * bounce)
    stars = "".join(
        sparkle(*polar(290, 30 * seconds + 360 * i / 12), 24, WHITE, 3, GOLD) for i in range(3 * stage.rank)
    )
    return place(beads + bubble + temple + stars, 0, -170, _eased(seconds, _DREAM[0][0], _DREAM[0][0] + 0.4) + 0.001)


def frame(seconds):
    """The SVG of one moment."""
    drawing = _city(seconds) + _weather(seconds)
    if seconds >= _DREAM[0][0]:
        drawing += _dream(seconds)
    if seconds > 7.4:
        drawing += _narrator(KING, -1, _KING_SPEAKS, seconds) + _narrator(QUEEN, 1, _QUEEN_SPEAKS, seconds)
    drawing += fill(_SCREEN, PAPYRUS, 1 - _eased(seconds, 0, 0.4) + _eased(seconds, SECONDS - 0.45, SECONDS))
    return Sprite("intro", drawing, centred(1920, 1080)).svg()
