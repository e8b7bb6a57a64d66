"""Measures a sound, brings it to its level and writes it as a clip."""

import re
from typing import NamedTuple

from .tools import RATE, RENDERED, RenderError, ffmpeg

BIT_EXACT = ("-fflags", "+bitexact", "-flags:a", "+bitexact")
# Holds peaks at -3 dB, which leaves room for the overshoot of the encoder.
LIMITER = "alimiter=limit=0.708:level=false"


class Levels(NamedTuple):
    """Integrated loudness in LUFS and true peak in dB, after EBU R 128."""

    loudness: float
    peak: float


def measure(sound):
    """The levels of a sound file. Silence is added, since loudness is undefined below 0.4 s."""
    report = ffmpeg("-i", sound, "-af", "apad=whole_dur=0.5,ebur128=peak=true", "-f", "null", "-")
    summary = report.rpartition("Summary:")[2]
    levels = Levels(*(float(re.search(rf"{label}:\s+(\S+)", summary)[1]) for label in ("I", "Peak")))
    if levels.peak < -70:
        raise RenderError(f"{sound} is silent")
    return levels


def at_loudness(wave, loudness, limit=True):
    """The filter that brings a wave to a loudness and, with `limit`, keeps it from clipping."""
    volume = f"volume={loudness - measure(wave).loudness:.1f}dB"
    return f"{volume},{LIMITER}" if limit else volume


def at_peak(wave, peak):
    """The filter that brings a wave's highest peak to a level."""
    return f"volume={peak - measure(wave).peak:.1f}dB"


def clip_file(path):
    """The file behind a resource path."""
    return RENDERED / f"{path}.ogg"


def write_clip(wave, path, level, kilobits):
    """Encodes a wave through the filter `level` as the clip with that resource path."""
    target = clip_file(path)
    target.parent.mkdir(parents=True, exist_ok=True)
    codec = ("-c:a", "libopus", "-b:a", f"{kilobits}k", "-ar", RATE)
    ffmpeg("-i", wave, "-af", level, *codec, "-map_metadata", "-1", *BIT_EXACT, target)
