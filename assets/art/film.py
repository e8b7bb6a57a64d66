#!/usr/bin/env python3
"""Renders the opening film, without sound, to a VP9 WebM. Needs rsvg-convert and ffmpeg.

assets/sound/render.py runs this in its "video" step and adds the voices.
"""

import argparse
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from intro import story

WIDTH, HEIGHT, FRAMES_PER_SECOND = 1280, 720, 24
JOBS = 3
ENCODING = "-c:v libvpx-vp9 -b:v 1000k -cpu-used 2 -pix_fmt yuv420p -fflags +bitexact -flags:v +bitexact".split()


def draw_frames(folder):
    def draw(index):
        command = ["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), "-o", folder / f"{index}.png"]
        subprocess.run(command, input=story.frame(index / FRAMES_PER_SECOND), text=True, check=True)

    with ThreadPoolExecutor(JOBS) as pool:
        list(pool.map(draw, range(story.SECONDS * FRAMES_PER_SECOND)))


def encode(folder, target):
    """Two passes, so that the storm gets the bits that the quiet scenes do not need."""
    ffmpeg = ["ffmpeg", "-v", "error", "-y", "-framerate", str(FRAMES_PER_SECOND), "-i", folder / "%d.png", *ENCODING]
    ffmpeg += ["-threads", str(JOBS), "-passlogfile", folder / "passes"]
    subprocess.run([*ffmpeg, "-pass", "1", "-f", "null", "-"], check=True)
    subprocess.run([*ffmpeg, "-pass", "2", "-f", "webm", target], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("target", type=Path, metavar="OUT.webm")
    target = parser.parse_args().target
    with tempfile.TemporaryDirectory() as scratch:
        draw_frames(Path(scratch))
        encode(Path(scratch), target)


if __name__ == "__main__":
    main()
