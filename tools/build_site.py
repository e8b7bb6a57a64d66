#!/usr/bin/env python3
"""Puts the static site together from the WebAssembly build, the page's scripts and the assets."""

import argparse
import gzip
import json
import os
import shutil
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent

# Whoever opens the page can read its settings, so the private key and the developer token are not among these.
PUBLIC_SETTINGS = [
    "QUILLABY_SANDBOX_HOST",
    "QUILLABY_PRODUCTION_HOST",
    "QUILLABY_WEB_HOST",
    "QUILLABY_SIGNING_KEY",
    "QUILLABY_SIGNING_IV",
    "QUILLABY_SIGNING_SEPARATOR",
    "QUILLABY_SIGNING_FILLER",
    "QUILLABY_DEBUG_UNLOCK",
    "QUILLABY_DEBUG_DEVICES",
]

LIBRARY_MODULES = {"ciphers": ["aes", "_polyval", "utils"], "hashes": ["sha2", "_md", "_u64", "utils", "crypto"]}
TEXTS = ["lang/*.txt", "art/manifest.json", "sound/*.json", "buildInfo/*.json"]
FIRST_SCREEN_FOLDERS = ["backdrop", "logo", "Prefab", "ui"]


def pack(file, content):
    """Writes a compressed file, and returns its size."""
    file.parent.mkdir(parents=True, exist_ok=True)
    return file.write_bytes(gzip.compress(content, mtime=0))


def pack_json(file, value):
    return pack(file, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())


def copy_scripts(build, site):
    shutil.copytree(PROJECT / "src/hosts/web/page", site)
    shutil.copy(build / "bin/quillaby.js", site)
    for library, modules in LIBRARY_MODULES.items():
        source, target = PROJECT / "node_modules/@noble" / library, site / "libraries" / library
        target.mkdir(parents=True)
        shutil.copy(source / "LICENSE", target)
        for module in modules:
            shutil.copy(source / "esm" / f"{module}.js", target)


def pack_texts(assets, site):
    files = sorted(file for pattern in TEXTS for file in assets.glob(pattern))
    return pack_json(site / "texts.json.gz", {str(file.relative_to(assets)): file.read_text("utf-8") for file in files})


def pack_fonts(assets, site):
    """Fonts are named as in Rubik_700Bold.ttf."""
    for font in sorted(assets.glob("fonts/*.ttf")):
        family, style = font.stem.split("_")
        file = f"fonts/{font.name}.gz"
        yield {"file": file, "family": family, "weight": style[:3], "size": pack(site / file, font.read_bytes())}


def pack_pictures(art, site):
    """Bundles the drawings by their top folder, and returns the folders."""
    bundles = {}
    for path in sorted(json.loads((art / "manifest.json").read_text())):
        bundles.setdefault(path.split("/")[0], {})[path] = (art / f"{path}.svg").read_text("utf-8")
    for folder, drawings in bundles.items():
        pack_json(site / f"art/{folder}.json.gz", drawings)
    return list(bundles)


def configuration(options):
    names = PUBLIC_SETTINGS + (["QUILLABY_DEVELOPER_TOKEN"] if options.developer else [])
    return {
        "settings": {name: os.environ[name] for name in names if os.environ.get(name)},
        "developer": options.developer,
        "verbose": options.verbose,
        "scene": options.scene,
    }


def build_site(options):
    build, site, assets = options.build, options.build.parent / "web", options.build / "assets"
    shutil.rmtree(site, ignore_errors=True)
    copy_scripts(build, site)
    shutil.copy(assets / "art/ui/icon.svg", site)
    shutil.copytree(assets / "sound", site / "sound", ignore=shutil.ignore_patterns("*.json"))

    fonts = list(pack_fonts(assets, site))
    program = pack(site / "quillaby.wasm.gz", (build / "bin/quillaby.wasm").read_bytes())
    clips = json.loads((assets / "sound/clips.json").read_text())
    contents = {
        "essentialBytes": program + pack_texts(assets, site) + sum(font["size"] for font in fonts),
        "fonts": fonts,
        "firstPictures": FIRST_SCREEN_FOLDERS,
        "pictures": pack_pictures(assets / "art", site),
        "effects": [clip for clip in clips if clip.startswith("Sounds/Effects/")],
    }
    (site / "contents.json").write_text(json.dumps(contents))
    (site / "config.json").write_text(json.dumps(configuration(options), indent=2) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the WebAssembly build's folder; the site is web/ beside it")
    parser.add_argument("--scene", help="the scene that opens first")
    parser.add_argument("--developer", action="store_true", help="show the controls and scenes for developers")
    parser.add_argument("--verbose", action="store_true", help="write the debug log to the console")
    build_site(parser.parse_args())


if __name__ == "__main__":
    main()
