"""Measures the real game in a window of 1280x720 under Xvfb, painted by the CPU: the time from launch to the first
picture, the memory in the city and its growth while a child taps about, the processor time of the screens at rest (the
choice of a language, a still board and the city once the narrators have gone, with its sound on and switched off in
its settings), side by side with another children's game at rest in its menu in the same run, with its sound off, and
that of the busiest scene, the city at a child's first visit, with the narrators swaying and talking.

The other game is GCompris, drawn by its software renderer; the comparison is left out when it is not installed
(`apt-get install gcompris-qt libqt5svg5`, the second for the pictures of its menu).

usage: python3 benchmarks/window.py [BIN_FOLDER] [--launches N] [--minutes M] [--rest-only]
"""

import argparse
import contextlib
import datetime
import json
import random
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/window"))
from harness import PAPYRUS, SETTLING as TAP_SETTLING, Program, start_display, wait_for  # noqa: E402

SIZE = 1280, 720
FIRST_PICTURE = "The first picture is on the screen"
# The back button, in the top left corner at 16:9.
BACK = -8.2, 4.3
# The narrators' scroll, which a tap turns to the next line.
SCROLL = 0, -3.55
# The ticks of the kernel's processor clock in a second.
TICKS = 100
# How long a screen is left alone before it is measured, and for how long it is measured then.
SETTLING = 10
RESTING = 20
# The sound settings of a parent who has switched the game's sound off, as the game keeps them between runs.
SOUND_OFF = {
    "SoundSettings": {
        "MusicVolume": 0.3,
        "SoundVolume": 1,
        "AmbientVolume": 0.35,
        "SoundEnabled": False,
        "MusicEnabled": True,
        "AmbientEnabled": True,
        "IsInitialized": True,
    }
}
OTHER_GAME = shutil.which("gcompris-qt", path="/usr/games:/usr/bin") or shutil.which("gcompris-qt")


class Display:
    """Xvfb with a screen the size of the window, so that a screenshot of the screen is one of the window."""

    def __init__(self):
        self.server, self.name = start_display(*SIZE)

    def close(self):
        self.server.terminate()
        self.server.wait()


def environment(display, home):
    return {"PATH": "/usr/bin:/bin", "HOME": str(home), "LANG": "C.UTF-8", "DISPLAY": display, "ALSOFT_DRIVERS": "null"}


def launch_to_first_picture(binary, display):
    """Seconds from just before the process starts to the moment that its debug log says the first picture is on the
    screen, by the same clock."""
    with tempfile.TemporaryDirectory() as home:
        log = Path(home) / "log"
        with log.open("w") as output:
            start = datetime.datetime.now()
            command = [binary, "--size", "x".join(map(str, SIZE)), "--verbose"]
            process = subprocess.Popen(command, env=environment(display, home), stdout=output, stderr=output)
        while not (shown := [line for line in log.read_text().splitlines() if FIRST_PICTURE in line]):
            time.sleep(0.01)
        process.send_signal(signal.SIGTERM)
        process.wait()
    clock = datetime.datetime.strptime(shown[0].split()[0], "%H:%M:%S.%f").time()
    return (datetime.datetime.combine(start.date(), clock) - start).total_seconds()


def resident_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def processor_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def start(binary, display, home, *options):
    return Program([binary, "--size", "x".join(map(str, SIZE)), *options], environment(display, home), home / "log")


def load(game, seconds):
    """The share of a core that the game takes over the next seconds, all its threads together."""
    used = processor_seconds(game.process.pid)
    time.sleep(seconds)
    return (processor_seconds(game.process.pid) - used) / seconds


def language_load(binary, display):
    """The share of a core that the first screen takes, where a child who has never played chooses a language, while
    nobody touches it."""
    with tempfile.TemporaryDirectory() as folder:
        game = start(binary, display, Path(folder))
        time.sleep(SETTLING)
        share = load(game, RESTING)
        game.kill()
    return share


def still_board_load(binary, display):
    """The share of a core that a puzzle takes while nobody touches it, once it has settled."""
    with tempfile.TemporaryDirectory() as folder:
        game = start(binary, display, Path(folder), "--scene", "01.PieceMovesScene")
        game.open_first_puzzle()
        time.sleep(SETTLING)
        share = load(game, RESTING)
        game.kill()
    return share


def switch_sound_off(home):
    """Leaves the settings in `home` as the game saves them once a parent has switched its sound off."""
    saved = home / ".local/share/quillaby/preferences.sqlite3"
    saved.parent.mkdir(parents=True)
    with contextlib.closing(sqlite3.connect(saved)) as database, database:
        database.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
        database.execute("INSERT INTO preferences VALUES ('GAME_DATA', ?)", (json.dumps(SOUND_OFF),))


def city_at_rest_load(binary, display, sound=True):
    """The share of a core that the city takes while nobody touches it, once the narrators have greeted a child and
    gone: the scroll is tapped until it has gone. Without `sound`, the game's sound is switched off in its settings."""
    with tempfile.TemporaryDirectory() as folder:
        if not sound:
            switch_sound_off(Path(folder))
        game = start(binary, display, Path(folder), "--scene", "Main")
        game.wait_for_picture("the narrators' scroll", lambda picture: picture.shows(PAPYRUS, *SCROLL))

        def gone():
            if not game.screenshot().shows(PAPYRUS, *SCROLL):
                return True
            game.tap(*SCROLL)
            time.sleep(TAP_SETTLING)
            return False

        wait_for("the narrators to go", gone)
        time.sleep(SETTLING)
        share = load(game, RESTING)
        game.kill()
    return share


def busy_city_load(binary, display, seconds=10):
    """The share of a core that the city takes while the narrators greet a child for the first time."""
    with tempfile.TemporaryDirectory() as folder:
        game = start(binary, display, Path(folder), "--scene", "Main")
        time.sleep(8)
        share = load(game, seconds)
        game.kill()
    return share


def other_game_loads(display):
    """The shares of a core that GCompris takes while nobody touches it, all its threads together: at its first start,
    with a greeting over its menu, and at the next, in its menu alone. Nothing when it is not installed."""
    if not OTHER_GAME:
        return {}
    with tempfile.TemporaryDirectory() as home:
        settings = Path(home) / ".config/gcompris/gcompris-qt.conf"
        environment = {"PATH": "/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8", "DISPLAY": display}

        def resting_share():
            command = [OTHER_GAME, "--software-renderer", "--mute"]
            other = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(SETTLING + 5)  # It takes a few seconds longer to open than the game.
            used = processor_seconds(other.pid)
            time.sleep(RESTING)
            share = (processor_seconds(other.pid) - used) / RESTING
            other.kill()
            other.wait()
            return share

        greeted = resting_share()
        # The greeting is not shown again once the settings say which version has run.
        if not (settings.exists() and "lastGCVersionRan" in settings.read_text()):
            return {"GCompris's greeting": greeted}
        return {"GCompris's greeting": greeted, "GCompris's menu": resting_share()}


def city_memory(binary, display, minutes):
    """Resident memory in the city once it has settled, then every half minute while random taps go about the city,
    its buildings and whatever they open, with a few taps on the back button each minute."""
    samples = []
    with tempfile.TemporaryDirectory() as folder:
        game = start(binary, display, Path(folder), "--scene", "Main")
        time.sleep(10)
        samples.append(resident_mib(game.process.pid))
        taps = random.Random(1)
        began = time.monotonic()
        while (elapsed := time.monotonic() - began) < minutes * 60:
            game.tap(taps.uniform(-6.5, 6.5), taps.uniform(-4.8, 4.8))
            time.sleep(taps.uniform(0.2, 1.5))
            if int(elapsed) % 60 < 3:
                game.tap(*BACK)
            if len(samples) <= elapsed // 30:
                samples.append(resident_mib(game.process.pid))
        game.kill()
    return samples


def print_screens_at_rest(binary, display):
    shares = {
        "the choice of a language": language_load(binary, display),
        "a still board": still_board_load(binary, display),
        "the city": city_at_rest_load(binary, display),
        "the city with its sound off": city_at_rest_load(binary, display, sound=False),
        **other_game_loads(display),
    }
    if not OTHER_GAME:
        print("GCompris is not installed, and is left out of the comparison: apt-get install gcompris-qt libqt5svg5")
    print("at rest, in % of a core:", ", ".join(f"{what} {100 * share:.1f}" for what, share in shares.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bin", nargs="?", default="build/bin", type=Path)
    parser.add_argument("--launches", type=int, default=10)
    parser.add_argument("--minutes", type=float, default=2)
    parser.add_argument("--rest-only", action="store_true", help="measure only the screens at rest")
    arguments = parser.parse_args()
    binary = arguments.bin.resolve() / "quillaby"
    display = Display()
    try:
        print_screens_at_rest(binary, display.name)
        if arguments.rest_only:
            return
        spans = sorted(launch_to_first_picture(binary, display.name) for _ in range(arguments.launches))
        print(
            f"launch to first picture: median {statistics.median(spans):.3f} s of {len(spans)} launches, "
            f"{spans[0]:.3f} s to {spans[-1]:.3f} s"
        )
        busy = busy_city_load(binary, display.name)
        print(f"city with the narrators: {100 * busy:.1f}% of a core, {1000 * busy / 60:.1f} ms a frame at 60 frames/s")
        samples = city_memory(binary, display.name, arguments.minutes)
        print(
            f"resident in the city: {samples[0]:.0f} MiB settled, {max(samples):.0f} MiB at most and "
            f"{samples[-1]:.0f} MiB at the end of {arguments.minutes:g} minutes of taps"
        )
        print("every half minute:", " ".join(f"{sample:.0f}" for sample in samples))
    finally:
        display.close()


if __name__ == "__main__":
    main()
