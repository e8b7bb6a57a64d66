"""Reads recipes, which build a sound from timed layers, and mixes them."""

import re
from dataclasses import dataclass, field

from .orchestra import play_phrase
from .speech import say
from .tools import RATE, SOURCES, RenderError, seconds, source_lines, sox

HEADER = re.compile(r"\[(\w+)\]\s+(-?[\d.]+)")
LAYER = re.compile(r"([\d.,]+)\s+(-?\d+)\s+(play|synth|say)\s+([^|]+)\|?(.*)")
HEADROOM_DB = 15


@dataclass
class Layer:
    """One sound, heard at each of its starts."""

    starts: list
    gain: int
    source: str
    arguments: list
    effects: list


@dataclass
class Recipe:
    """A named sound. Each recipe file says what its `amount` is: a peak or a length."""

    name: str
    amount: float
    layers: list = field(default_factory=list)


def read_recipes(name):
    """The recipes of one file of recipes/, in order."""
    recipes = []
    for line in source_lines(SOURCES / "recipes" / f"{name}.txt"):
        if header := HEADER.fullmatch(line):
            recipes.append(Recipe(header[1], float(header[2])))
        elif recipes and (layer := LAYER.fullmatch(line)):
            starts, gain, source, arguments, effects = layer.groups()
            recipes[-1].layers.append(Layer(starts.split(","), int(gain), source, arguments.split(), effects.split()))
        else:
            raise RenderError(f"recipes/{name}.txt: cannot read: {line}")
    return recipes


def _render_source(layer, language, wave):
    first, *rest = layer.arguments
    if layer.source == "play":
        play_phrase(first, rest[0], " ".join(rest[1:]), wave)
    elif layer.source == "say":
        say(language, first, " ".join(rest), wave)
    else:
        channels = sum(word.isalpha() for word in rest)  # sox gives each oscillator a channel.
        sox("-r", RATE, "-c", channels, "-n", "-b", 32, wave, "synth", first, *rest, "gain", -6)


def _add(waves, target, *effects):
    inputs = [argument for wave in waves for argument in ("-v", 1, wave)]
    sox(*(["-m"] if len(waves) > 1 else []), *inputs, target, *effects)


def mix(recipe, wave):
    """Mixes a recipe into a mono wave. One that speaks is named after its language."""
    parts = []
    for number, layer in enumerate(recipe.layers):
        source, shaped = (wave.with_name(f"{wave.stem}-{number}-{step}.wav") for step in ("source", "shaped"))
        _render_source(layer, recipe.name, source)
        sox(source, shaped, "remix", "-", *layer.effects, "norm", layer.gain - HEADROOM_DB)
        for start in layer.starts:
            parts.append(wave.with_name(f"{wave.stem}-part-{len(parts)}.wav"))
            sox(shaped, parts[-1], "pad", start)
    _add(parts, wave)


def mix_loop(recipe, wave):
    """Mixes a recipe and lays whatever sounds past its length over its start, which leaves no seam."""
    whole, overhang = wave.with_name("whole.wav"), wave.with_name("overhang.wav")
    mix(recipe, whole)
    if seconds(whole) <= recipe.amount:
        raise RenderError(f"the loop {recipe.name} needs a layer that sounds past its end")
    sox(whole, overhang, "trim", recipe.amount)
    _add([whole, overhang], wave, "trim", 0, recipe.amount)
