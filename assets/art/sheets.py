#!/usr/bin/env python3
"""Renders captioned contact sheets of the sprites in OUT to OUT/sheets/, and prints their paths.

Sprites appear at their 1080p size unless they are too large for that. Needs rsvg-convert and ImageMagick.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import NamedTuple

from kit.sprite import UNIT

PAGE_WIDTH, PAGE_HEIGHT = 1920, 1200
LARGEST_WIDTH, LARGEST_HEIGHT = 940, 560
MARGIN, CAPTION_HEIGHT, CAPTION_LETTER_WIDTH = 12, 20, 7


class Cell(NamedTuple):
    name: str
    caption: str
    x: int
    y: int
    width: int
    height: int


def lay_out(entries, prefix, zoom):
    """Flows the sprites into rows, and the rows into pages."""
    pages, x, y, row_height = [[]], MARGIN, MARGIN, 0
    for name, entry in entries.items():
        width, height = (side * UNIT for side in entry["size"])
        scale = min(zoom, LARGEST_WIDTH / width, LARGEST_HEIGHT / height)
        width, height = max(1, round(width * scale)), max(1, round(height * scale))
        caption = name[prefix.rfind("/") + 1 :]
        room = max(width, len(caption) * CAPTION_LETTER_WIDTH)
        if x + room > PAGE_WIDTH:
            x, y, row_height = MARGIN, y + row_height + CAPTION_HEIGHT + MARGIN, 0
        if y + height + CAPTION_HEIGHT > PAGE_HEIGHT:
            pages.append([])
            x, y, row_height = MARGIN, MARGIN, 0
        pages[-1].append(Cell(name, caption, x, y, width, height))
        x, row_height = x + room + MARGIN, max(row_height, height)
    return pages


def render(cells, out, background, target):
    page_height = max(cell.y + cell.height for cell in cells) + CAPTION_HEIGHT + MARGIN
    font = subprocess.check_output(["fc-match", "--format=%{file}", "sans-serif"], text=True)
    command = ["convert", "-size", f"{PAGE_WIDTH}x{page_height}", f"xc:{background}"]
    command += ["-font", font, "-pointsize", "13"]
    with tempfile.TemporaryDirectory() as scratch:
        for index, cell in enumerate(cells):
            picture = f"{scratch}/{index}.png"
            size = ["-w", str(cell.width), "-h", str(cell.height)]
            subprocess.run(["rsvg-convert", *size, "-o", picture, out / f"{cell.name}.svg"], check=True)
            command += [picture, "-geometry", f"+{cell.x}+{cell.y}", "-composite"]
            command += ["-annotate", f"+{cell.x}+{cell.y + cell.height + 14}", cell.caption]
        subprocess.run([*command, "-depth", "8", target], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, metavar="OUT", help="the folder that build.py wrote")
    parser.add_argument("prefixes", nargs="*", metavar="PREFIX", help="sprite name prefixes (default: every folder)")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--background", default="#D9C9A8")
    arguments = parser.parse_args()

    manifest = json.loads((arguments.out / "manifest.json").read_text())
    folder = arguments.out / "sheets"
    folder.mkdir(exist_ok=True)
    for prefix in arguments.prefixes or sorted({"".join(name.partition("/")[:2]) for name in manifest}):
        entries = {name: entry for name, entry in manifest.items() if name.startswith(prefix)}
        if not entries:
            sys.exit(f"No sprite's name starts with {prefix}")
        for page, cells in enumerate(lay_out(entries, prefix, arguments.zoom), 1):
            target = folder / f"{prefix.strip('/').replace('/', '-')}-{page}.png"
            render(cells, arguments.out, arguments.background, target)
            print(target)


if __name__ == "__main__":
    main()
