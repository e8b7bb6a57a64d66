#!/usr/bin/env python3
"""Renders the game's sounds into rendered/ and brings clips.json and packs.json up to date."""

import argparse
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

from studio import catalogue, clips, intro
from studio.tools import RenderError

CLIP_STEPS = {
    "effects": clips.effects,
    "ambience": clips.ambience,
    "music": clips.music,
    "narration": clips.narration,
    "intro": intro.tracks,
}
STEPS = [*CLIP_STEPS, "video", "measure"]


def parse_options():
    """Reads the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("steps", nargs="*", default=STEPS, help=f"any of {', '.join(STEPS)}; all by default")
    parser.add_argument("--film", type=Path, help="a silent WebM for the video step, in place of drawing one")
    parser.add_argument("--jobs", type=int, default=3, help="how many clips are rendered at once")
    options = parser.parse_args()
    if unknown := set(options.steps) - set(STEPS):
        parser.error(f"no such step: {', '.join(sorted(unknown))}")
    return options


def in_scratch_folder(job):
    """Runs a job with a folder of its own for its intermediate files."""
    with tempfile.TemporaryDirectory(prefix="quillaby-sound-") as scratch:
        job(Path(scratch))


def main():
    """Runs the chosen steps, each after those whose results it needs."""
    options = parse_options()
    with ThreadPoolExecutor(options.jobs) as pool:
        jobs = [job for step, make_jobs in CLIP_STEPS.items() if step in options.steps for job in make_jobs()]
        list(pool.map(in_scratch_folder, jobs))
        if "video" in options.steps:
            in_scratch_folder(partial(intro.video, options.film))
        catalogue.write_indexes()
        if "measure" in options.steps:
            catalogue.print_levels(pool)


if __name__ == "__main__":
    try:
        main()
    except RenderError as error:
        sys.exit(f"render.py: {error}")
