"""The opening film: a sound track for each of its languages, and the video that carries them."""

import sys
from dataclasses import replace
from functools import partial

from .mastering import BIT_EXACT, at_loudness, clip_file, write_clip
from .recipes import mix, read_recipes
from .tools import RENDERED, SOURCES, RenderError, ffmpeg, run, seconds

VIDEO = RENDERED / "Video" / "Intro.webm"
FILM_RENDERER = SOURCES.parent / "art" / "film.py"
LANGUAGE_TAGS = ("eng", "heb", "ara")
INTRO_LUFS = -17


def _track_path(index):
    return f"Video/Intro_{index}"


def _track(index, bed, voices, scratch):
    speech, wave = scratch / "speech.wav", scratch / "intro.wav"
    mix(voices, speech)
    if seconds(speech) > voices.amount:
        raise RenderError(f"the {voices.name} voices outlast the film")
    mix(replace(voices, layers=bed.layers + voices.layers), wave)
    ending = f"apad,atrim=end={bed.amount},afade=t=out:st={bed.amount - 0.5}:d=0.5"
    write_clip(wave, _track_path(index), f"{at_loudness(wave, INTRO_LUFS)},{ending}", kilobits=48)


def tracks():
    """Yields a job for each language's track."""
    bed, *languages = read_recipes("intro")
    return (partial(_track, index, bed, voices) for index, voices in enumerate(languages))


def video(film, scratch):
    """Puts the rendered tracks under a silent film, which is drawn first when none is given."""
    if film is None:
        film = scratch / "film.webm"
        run(sys.executable, FILM_RENDERER, film)
    inputs, streams = ["-i", film], ["-map", "0:v"]
    for index, tag in enumerate(LANGUAGE_TAGS):
        inputs += ["-i", clip_file(_track_path(index))]
        streams += ["-map", f"{index + 1}:a", f"-metadata:s:a:{index}", f"language={tag}"]
    ffmpeg(*inputs, *streams, "-c", "copy", *BIT_EXACT, VIDEO)
