"""Progress in the real window, killed at random moments while it is being saved, and on a disk that is full or
read-only. QUILLABY_KILLS sets how many times the game is killed (a few by default)."""

import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time
from itertools import product
from pathlib import Path

from harness import BIN, Program, WindowTest, wait_for

KILLS = int(os.environ.get("QUILLABY_KILLS", "4"))
SIZE = "1280x720"
# Where the developers' city has each level's building, in the order of the course, at 16:9.
BUILDINGS = [(-4.7, 2.35), (-1.8, 2.6), (-2.5, -0.1), (-5.2, -0.8), (2.8, -0.3), (2.5, 2.5), (5.3, 1.5), (5.4, -1.4)]
BUILDINGS.append((3.3, -3.5))
# The auto-solver's buttons: a row for each coin and a column for each rate, which is also the rate given.
COINS, RATES = ("Bronze", "Silver", "Gold"), (40, 60, 80, 100)
# The lower half of a button, and of one under the pointer.
BUTTON_GREENS = 0x3F9A38, 0x4AB042
# Longer than the auto-solver takes to open.
OPENING = 5
# Longer than the largest level takes to be saved in full.
LONGEST_SAVE = 0.4


def button(coin, rate):
    return -4.2 + 2.8 * RATES.index(rate), 2.4 - 1.3 * COINS.index(coin)


def panel_is_open(picture, coin, rate):
    x, y = button(coin, rate)
    return any(picture.shows(green, x, y - 0.17, reach=0.1) for green in BUTTON_GREENS)


class Course:
    """The puzzles of each level's coin, as the game builds them, and the rate that each has been shown to reach."""

    def __init__(self):
        course = json.loads(subprocess.run([BIN / "curriculum"], check=True, capture_output=True, text=True).stdout)
        levels = [level for level in course if any(sub["puzzles"] for sub in level["sublevels"])][: len(BUILDINGS)]
        self.names = [level["name"] for level in levels]
        self.puzzles = {
            (number, coin): {
                puzzle["id"] for sub in level["sublevels"] for puzzle in sub["puzzles"] if puzzle["coin"] == coin
            }
            for number, level in enumerate(levels)
            for coin in COINS
        }
        self.shown = {}  # (level name, puzzle id) -> rate
        self.todo = [(number, coin, rate) for rate in RATES for number, coin in product(range(len(levels)), COINS)]

    def next_solve(self):
        """A level's coin and the next rate for it, which raises every one of its puzzles."""
        return self.todo[0] if self.todo else None

    def was_shown(self, solve):
        number, coin, rate = solve
        for puzzle in self.puzzles[number, coin]:
            self.shown[self.names[number], puzzle] = max(rate, self.shown.get((self.names[number], puzzle), 0))
        self.todo.remove(solve)

    def missing(self, stored):
        return {key: rate for key, rate in self.shown.items() if stored.get(key, 0) < rate}

    def reached(self, stored, solve):
        """How many of the solve's puzzles have its rate in the store."""
        number, coin, rate = solve
        return sum(stored.get((self.names[number], puzzle), 0) >= rate for puzzle in self.puzzles[number, coin])


def stored_rates(folder):
    """The best rate of each puzzle in the saved progress, read as another program would."""
    path = folder / "quillaby/preferences.sqlite3"
    if not path.exists():
        return {}
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10) as database:
        row = database.execute("SELECT value FROM preferences WHERE key = 'PROGRESS_Anonymous'").fetchone()
    rates = {}
    for level in json.loads(row[0])["levels"] if row else []:
        for sub in level["Sublevels"]:
            for puzzle in sub["Puzzles"]:
                key = level["LevelName"], puzzle["id"]
                rates[key] = max(rates.get(key, 0), puzzle["rate"])
    return rates


class SavingTest(WindowTest):
    def setUp(self):
        super().setUp()
        self.data = self.home / "data"
        self.environment["XDG_DATA_HOME"] = str(self.data)

    def start_city(self, *wrapper):
        """The developers' city, which has an auto-solver under every building, perhaps started through a wrapper."""
        command = [*wrapper, BIN / "quillaby", "--developer", "--scene", "Developer", "--size", SIZE]
        game = Program(command, self.environment, self.home / "log")
        self.addCleanup(game.kill)
        game.wait_for_picture("the city", lambda picture: picture.is_painted())
        return game

    def begin_solve(self, game, solve):
        """Opens the auto-solver over the level's building and taps the button. A tap on its veil would close it, so
        the building is tapped again only once the first tap has had the time to open it."""
        number, coin, rate = solve
        for _ in range(5):
            game.tap(*BUILDINGS[number])
            deadline = time.monotonic() + OPENING
            while time.monotonic() < deadline:
                if panel_is_open(game.screenshot(), coin, rate):
                    return game.tap(*button(coin, rate))
        raise AssertionError(f"the auto-solver of level {number + 1} does not open")

    def solve(self, game, solve):
        self.begin_solve(game, solve)
        game.wait_for_picture("the solve to be shown", lambda picture: not panel_is_open(picture, *solve[1:]))

    def test_every_success_shown_outlives_a_kill_while_saving(self):
        course, random_moments = Course(), random.Random(int(os.environ.get("QUILLABY_SEED", "1")))
        # How many kills came before the save began, while it went on, and after it was over.
        moments, killed = {"before": 0, "during": 0, "after": 0}, None
        for kill in range(KILLS):
            if len(course.todo) < 2:
                shutil.rmtree(self.data, ignore_errors=True)
                course, killed = Course(), None
            game = self.start_city()
            stored = stored_rates(self.data)
            self.assertEqual(course.missing(stored), {}, f"lost after kill {kill}")
            if killed:
                saved = course.reached(stored, killed) / len(course.puzzles[killed[:2]])
                moments["before" if saved == 0 else "during" if saved < 1 else "after"] += 1
            self.solve(game, course.next_solve())
            course.was_shown(course.next_solve())
            self.assertEqual(game.lines(), [], f"after kill {kill}")
            killed = course.next_solve()
            self.begin_solve(game, killed)
            time.sleep(random_moments.uniform(0, LONGEST_SAVE))
            if random_moments.random() < 0.5 and not panel_is_open(game.screenshot(), *killed[1:]):
                course.was_shown(killed)
            game.kill()
        game = self.start_city()
        self.assertEqual(course.missing(stored_rates(self.data)), {})
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
        print(f"\nkilled {KILLS} times, the last aside: {moments}", file=sys.stderr)

    def test_on_a_full_or_read_only_disk_it_says_so_and_plays_on(self):
        self.assertTrue(shutil.which("unshare"), "util-linux's unshare is missing")
        course = Course()
        game = self.start_city()
        first = course.next_solve()
        self.solve(game, first)
        course.was_shown(first)
        self.assertEqual(game.end(signal.SIGTERM), 0)

        saved = self.home / "saved"
        shutil.copytree(self.data, saved)
        # A disk of its own, filled to the last byte or made read-only, seen by the game alone.
        troubles = {
            "full": 'head -c 1G /dev/zero >"$0/filler" 2>/dev/null;',
            "read-only": 'mount -o remount,ro "$0" &&',
        }
        for trouble, command in troubles.items():
            with self.subTest(trouble):
                self.data.mkdir(exist_ok=True)
                mount = f'mount -t tmpfs -o size=1m tmpfs "$0" && cp -a "$1/." "$0" && {command} shift && exec "$@"'
                wrapper = ["unshare", "--map-root-user", "--mount", "sh", "-c", mount, self.data, saved]
                game = self.start_city(*wrapper)
                self.assertEqual(course.missing(stored_rates_in(game, self.data)), {})
                self.begin_solve(game, course.next_solve())
                game.wait_for_line("cannot be saved")
                wait_for("the title to say so", lambda: "cannot be saved" in game.xdotool("getwindowname", game.window))
                # It plays on: the next level's auto-solver opens and closes as before.
                self.solve(game, course.todo[1])
                self.assertEqual(game.end(signal.SIGTERM), 0)


def stored_rates_in(game, folder):
    """The saved progress on the game's own disk, which only its processes can see."""
    return stored_rates(Path(f"/proc/{game.process.pid}/root") / folder.relative_to("/"))
