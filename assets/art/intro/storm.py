"""The sandstorm: a mischievous cloud, tall enough to hide the city, that rolls to the right around the origin."""

import math
import random

from city.effects import puff
from city.masonry import rubble
from kit.draw import both_sides, fill, line, linear, place, shape
from kit.palette import TERRACOTTA, WHITE
from kit.paths import circle, ellipse, rect

_SANDS = ("#D9A05C", "#E6B46C", "#F0C680")
_LINE = "#8A5226"


def _billows(seconds):
    chance = random.Random(2)
    drawing = fill(rect(-1100, -700, 1300, 1400), linear((0, _SANDS[0], 0), (0.7, _SANDS[0]), towards=(1, 0)))
    for x, colour in zip((-230, 270, 20), _SANDS):
        for y in range(-600, 700, 200):
            phase = chance.uniform(0, math.tau)
            sway = 26 * math.sin(3 * seconds + phase) - y * y / 3000 + chance.uniform(-40, 40)
            size = chance.uniform(2.5, 3.1) + 0.15 * math.sin(4 * seconds + phase)
            drawing += place(puff(colour), x + sway, y, size, 70 * seconds + math.degrees(phase))
    return drawing


def _face(seconds):
    eye = shape(ellipse(26, -14, 13, 15), WHITE, 2, _LINE) + line("M12 -34Q26 -44 41 -38", 4, _LINE)
    cheek = fill(circle(46, 18, 15 + 2 * math.sin(7 * seconds)), TERRACOTTA, 0.4)
    pupils = fill(circle(-21, -11, 7) + circle(31, -11, 7), _LINE) + fill(
        circle(-23, -14, 2.4) + circle(29, -14, 2.4), WHITE
    )
    mouth = shape(ellipse(10, 28, 9, 11), "#8A3324", 4, _LINE)
    breath = line(
        "M34 22Q90 10 130 -12a14 14 0 1 0 -18 -14M38 32H160M34 42Q84 52 116 72a12 12 0 1 1 -16 12", 3.4, WHITE, 0.85
    )
    return place(puff("#F8D898", lobes=9, curled=False), scale=1.3) + both_sides(eye + cheek) + pupils + mouth + breath


def _flying_stones(seconds):
    stones = []
    for i in range(12):
        turn = 2.6 * seconds + i * 2.4
        stones.append(
            (380 * math.cos(turn), -460 + i * 85 + 50 * math.sin(turn), 30 + i % 3 * 10, 170 * seconds + i * 40)
        )
    return rubble(*stones)


def storm(seconds):
    face = place(_face(seconds), 210, -90 + 24 * math.sin(4 * seconds), 3)
    return _billows(seconds) + _flying_stones(seconds) + face


def gusts(seconds, strength):
    """Streaks of sand across the whole view."""
    chance = random.Random(6)
    streaks = ""
    for _ in range(34):
        x = (chance.uniform(0, 2400) + seconds * chance.uniform(1100, 1900)) % 2400 - 1300
        streaks += f"M{x:.0f} {chance.randint(-530, 530)}q60 -16 120 0t120 0"
    return line(streaks, 5, "#FFF0C8", 0.6 * strength)
