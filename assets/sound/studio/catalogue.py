"""Describes what has been rendered: lengths and packs for the game, levels for us."""

import hashlib
import json
import struct

from .mastering import measure
from .tools import RATE, RENDERED, RenderError

HIGHEST_PEAK_DB = -1


def _key(file):
    return file.relative_to(RENDERED).with_suffix("").as_posix()


def _files(*patterns):
    return sorted(file for pattern in patterns for file in RENDERED.rglob(pattern))


def _samples(clip):
    """The length of an Ogg Opus file: the position on its last page, less the encoder's lead-in."""
    data = clip.read_bytes()
    (lead_in,) = struct.unpack_from("<H", data, data.index(b"OpusHead") + 10)
    (end,) = struct.unpack_from("<q", data, data.rindex(b"OggS\0") + 6)
    return end - lead_in


def _labels(key):
    """The labels by which an asset is downloaded; none for one that is built into the game."""
    if key.startswith("Sounds/Narration/"):
        folder, language = key.lower().split("/")[2:4]
        return [language, "narration", folder]
    return ["video"] if key.startswith("Video/") else []


def _pack_entry(file):
    data, key = file.read_bytes(), _key(file)
    return {"key": key, "labels": _labels(key), "size": len(data), "sha256": hashlib.sha256(data).hexdigest()}


def _write_json(name, brackets, entries):
    """Writes an entry a line, so that a changed clip is one changed line."""
    (RENDERED / name).write_text(brackets[0] + "\n  " + ",\n  ".join(entries) + "\n" + brackets[1] + "\n")


def write_indexes():
    """Writes clips.json and packs.json."""
    clips = {_key(clip): {"samples": _samples(clip), "rate": RATE} for clip in _files("*.ogg")}
    _write_json("clips.json", "{}", (f"{json.dumps(key)}: {json.dumps(clip)}" for key, clip in clips.items()))
    packed = (file for file in _files("*.ogg", "*.webm") if _labels(_key(file)))
    _write_json("packs.json", "[]", (json.dumps(_pack_entry(file)) for file in packed))


def _group(clip):
    parts = _key(clip).split("/")
    return f"Narration, {parts[3]}" if parts[1] == "Narration" else parts[-2]


def print_levels(pool):
    """Prints the size, loudness and peak of each group of clips as a table, and fails if one comes near clipping."""
    clips = _files("*.ogg")
    levels = dict(zip(clips, pool.map(measure, clips)))
    print("| group | clips | seconds | kB | loudness, LUFS | highest true peak, dB |\n|---|---|---|---|---|---|")
    for group in sorted(set(map(_group, clips))):
        members = [clip for clip in clips if _group(clip) == group]
        loudness, peaks = zip(*(levels[clip] for clip in members))
        length = sum(map(_samples, members)) / RATE
        size = sum(clip.stat().st_size for clip in members) / 1000
        print(f"| {group} | {len(members)} | {length:.0f} | {size:.0f} ", end="")
        print(f"| {min(loudness)} to {max(loudness)} | {max(peaks)} |")
    if too_hot := [_key(clip) for clip in clips if levels[clip].peak > HIGHEST_PEAK_DB]:
        raise RenderError(f"peaks above {HIGHEST_PEAK_DB} dB: {', '.join(too_hot)}")
