#!/usr/bin/env python3
"""Draws every sprite into OUT, then renders captioned contact sheets of them to OUT/sheets/ and prints their paths.

Sprites appear at their 1080p size unless they are too large for that. Two more sheets show what a child must tell
apart: `pieces-at-60px` sets every piece on both square colours at the size of a small screen's squares, and
`stages-in-grey` lines up each building's stages without colour. Needs rsvg-convert.
"""

import argparse
import json
import subprocess
import sys
from html import escape
from pathlib import Path
from typing import NamedTuple

import build
from kit.palette import TEXT
from kit.sprite import UNIT

PAGE_WIDTH, PAGE_HEIGHT = 1920, 1200
LARGEST_WIDTH, LARGEST_HEIGHT = 940, 560
MARGIN, CAPTION_HEIGHT, CAPTION_LETTER_WIDTH = 12, 20, 7
SQUARE, SQUARES = 60, ("#FBE7B8", "#D29A5E")
PIECES = [f"{side}{kind}" for side in "wb" for kind in "kqrbnp"]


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


def picture(name, x, y, width, height):
    return f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="{escape(name)}.svg"/>'


def caption(text, x, y):
    return f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="13" fill="{TEXT}">{escape(text)}</text>'


def render(out, target, width, height, body, background, grey=False):
    """Rasterises a page whose pictures are sprites of OUT. It is written inside OUT, where they can be reached."""
    if grey:
        body = (
            f'<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter><g filter="url(#grey)">{body}</g>'
        )
    page = out / ".sheet.svg"
    page.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
        f'<rect width="100%" height="100%" fill="{background}"/>{body}</svg>\n'
    )
    subprocess.run(["rsvg-convert", "-o", target, page], check=True)
    page.unlink()
    print(target)


def contact_sheets(out, manifest, prefixes, zoom, background):
    folder = out / "sheets"
    for prefix in prefixes or sorted({"".join(name.partition("/")[:2]) for name in manifest}):
        entries = {name: entry for name, entry in manifest.items() if name.startswith(prefix)}
        if not entries:
            sys.exit(f"No sprite's name starts with {prefix}")
        for number, cells in enumerate(lay_out(entries, prefix, zoom), 1):
            height = max(cell.y + cell.height for cell in cells) + CAPTION_HEIGHT + MARGIN
            body = "".join(
                picture(cell.name, cell.x, cell.y, cell.width, cell.height)
                + caption(cell.caption, cell.x, cell.y + cell.height + 14)
                for cell in cells
            )
            name = f"{prefix.strip('/').replace('/', '-')}-{number}.png"
            render(out, folder / name, PAGE_WIDTH, height, body, background)


def piece_sets(manifest):
    """The whole sets under pieces/ as name patterns, each facing of a figure set counting as a set of its own."""
    patterns = set()
    for name in manifest:
        folder, _, piece = name.rpartition("/")
        if folder.startswith("pieces/") and piece[:2] in PIECES:
            patterns.add(f"{folder}/{{}}{piece[2:]}")
    return sorted(pattern for pattern in patterns if all(pattern.format(piece) in manifest for piece in PIECES))


def pieces_at_60px(out, manifest, background):
    """Each set twice, once on light squares and once on dark ones, each piece filling a square as on the board."""
    sets, rows = piece_sets(manifest), []
    for row, pattern in enumerate(sets):
        y = MARGIN + row * (SQUARE + CAPTION_HEIGHT)
        rows.append(caption(pattern.removeprefix("pieces/").format("…"), MARGIN, y + SQUARE / 2))
        for column, piece in enumerate(PIECES * 2):
            x = 200 + column * SQUARE + (column >= len(PIECES)) * MARGIN
            colour = SQUARES[column >= len(PIECES)]
            rows.append(f'<rect x="{x}" y="{y}" width="{SQUARE}" height="{SQUARE}" fill="{colour}"/>')
            rows.append(picture(pattern.format(piece), x, y, SQUARE, SQUARE))
    width = 200 + 2 * len(PIECES) * SQUARE + 2 * MARGIN
    render(
        out,
        out / "sheets" / "pieces-at-60px.png",
        width,
        MARGIN + len(sets) * (SQUARE + CAPTION_HEIGHT),
        "".join(rows),
        background,
    )


def stages_in_grey(out, manifest, background):
    """Each building's five stages side by side, as a child who sees no colour would."""
    stages = ("ruin", "bronze", "silver", "gold", "platinum")
    buildings = sorted({name.rpartition("/")[0] for name in manifest if name.endswith("/platinum")})
    side, rows = 180, []
    for row, building in enumerate(buildings):
        y = MARGIN + row * (side + CAPTION_HEIGHT)
        for column, stage in enumerate(stages):
            if f"{building}/{stage}" in manifest:
                rows.append(picture(f"{building}/{stage}", MARGIN + column * side, y, side, side))
        rows.append(caption(building, MARGIN, y + side + 12))
    height = MARGIN + len(buildings) * (side + CAPTION_HEIGHT)
    render(
        out, out / "sheets" / "stages-in-grey.png", MARGIN * 2 + 5 * side, height, "".join(rows), background, grey=True
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, metavar="OUT", help="where to draw the sprites and the sheets")
    parser.add_argument("prefixes", nargs="*", metavar="PREFIX", help="sprite name prefixes (default: every folder)")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--background", default="#D9C9A8")
    arguments = parser.parse_args()
    sys.dont_write_bytecode = True

    out = arguments.out.resolve()
    build.write(build.draw_all(("",)), out)
    manifest = json.loads((out / "manifest.json").read_text())
    (out / "sheets").mkdir(exist_ok=True)
    contact_sheets(out, manifest, arguments.prefixes, arguments.zoom, arguments.background)
    if not arguments.prefixes:
        pieces_at_60px(out, manifest, arguments.background)
        stages_in_grey(out, manifest, arguments.background)


if __name__ == "__main__":
    main()
