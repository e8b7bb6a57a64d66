#!/usr/bin/env python3
"""Draws every sprite: writes OUT/<name>.svg for each, and OUT/manifest.json.

A subject is any module in a folder beside this file that has a `sprites()` function yielding `Sprite`s.
"""

import argparse
import importlib
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent


def subjects(prefixes):
    for path in sorted(ROOT.glob("*/**/*.py")):
        name = ".".join(path.relative_to(ROOT).with_suffix("").parts)
        if path.stem == "__init__" or not name.startswith(prefixes):
            continue
        module = importlib.import_module(name)
        if hasattr(module, "sprites"):
            yield module


def draw_all(prefixes):
    sprites = {}
    for subject in subjects(prefixes):
        for sprite in subject.sprites():
            if sprite.name in sprites:
                sys.exit(f"{subject.__name__}: there is already a sprite named {sprite.name}")
            sprites[sprite.name] = sprite
    return dict(sorted(sprites.items()))


def write(sprites, out, partly=False):
    """Writes the sprites and the manifest.

    A full drawing removes the sprites that are no longer drawn. A partial one (`partly`) keeps all others in OUT.
    """
    manifest = out / "manifest.json"
    entries = {name: sprite.manifest_entry() for name, sprite in sprites.items()}
    if manifest.exists():
        earlier = json.loads(manifest.read_text())
        if partly:
            entries = dict(sorted((earlier | entries).items()))
        else:
            for name in earlier.keys() - entries.keys():
                (out / f"{name}.svg").unlink(missing_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    for name, sprite in sprites.items():
        path = out / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(sprite.svg())
    lines = (f"{json.dumps(name)}: {json.dumps(entry)}" for name, entry in entries.items())
    manifest.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, metavar="OUT")
    parser.add_argument("modules", nargs="*", metavar="MODULE", help="draw only modules whose dotted name starts so")
    arguments = parser.parse_args()
    sys.dont_write_bytecode = True
    write(draw_all(tuple(arguments.modules) or ("",)), arguments.out, partly=bool(arguments.modules))


if __name__ == "__main__":
    main()
