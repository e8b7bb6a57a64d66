"""The kinds of clip. Each public function yields jobs, and a job renders one clip in a scratch folder."""

from functools import partial

from .mastering import at_loudness, at_peak, write_clip
from .orchestra import perform
from .recipes import mix, mix_loop, read_recipes
from .speech import LANGUAGES, pronunciation, say
from .tools import SOURCES, source_lines

SPEECH_LUFS = -16
MUSIC_LUFS = -20
AMBIENCE_LUFS = -31


def _effect(recipe, scratch):
    wave = scratch / "effect.wav"
    mix(recipe, wave)
    fade_out = "areverse,afade=d=0.03,areverse"
    write_clip(wave, f"Sounds/Effects/{recipe.name}", f"{at_peak(wave, recipe.amount)},{fade_out}", kilobits=40)


def _loop(recipe, scratch):
    wave = scratch / "loop.wav"
    mix_loop(recipe, wave)
    # The encoder starts from silence, so both ends dip for 2 ms rather than click. A limiter's delay would leave a gap.
    level = f"{at_loudness(wave, AMBIENCE_LUFS, limit=False)},afade=d=0.002,areverse,afade=d=0.002,areverse"
    write_clip(wave, f"Sounds/Background/{recipe.name}", level, kilobits=32)


def _track(score, scratch):
    wave = scratch / "track.wav"
    perform(score, wave)
    write_clip(wave, f"Sounds/backgroundMusic/{score.stem}", at_loudness(wave, MUSIC_LUFS), kilobits=56)


def _line(folder, language, voice, line, scratch):
    wave = scratch / "line.wav"
    say(language, voice, pronunciation(language, line), wave)
    path = f"Sounds/Narration/{folder}/{language}/{voice}/{line}"
    write_clip(wave, path, at_loudness(wave, SPEECH_LUFS), kilobits=24)


def effects():
    """The short sounds."""
    return (partial(_effect, recipe) for recipe in read_recipes("effects"))


def ambience():
    """The loops behind each place."""
    return (partial(_loop, recipe) for recipe in read_recipes("ambience"))


def music():
    """A track for each score."""
    return (partial(_track, score) for score in sorted((SOURCES / "scores").glob("*.abc")))


def narration():
    """Every line of the cast list in every language."""
    for folder, line, *voices in map(str.split, source_lines(SOURCES / "voices" / "cast.txt")):
        yield from (partial(_line, folder, language, voice, line) for language in LANGUAGES for voice in voices)
