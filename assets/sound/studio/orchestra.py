"""Plays ABC notation on the instruments of a soundfont."""

import os
from pathlib import Path

from .tools import RATE, RenderError, run, sox

SOUNDFONT = Path(os.environ.get("QUILLABY_SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
TRIM_TAIL = ("reverse", "silence", 1, 0.01, "-56d", "fade", 0.03, "reverse")

# The General MIDI setting of each instrument that a recipe may name.
INSTRUMENTS = {
    "agogo": "program 113",
    "bells": "program 14",
    "celesta": "program 8",
    "clarinet": "program 71",
    "drums": "channel 10",
    "flute": "program 73",
    "glockenspiel": "program 9",
    "harp": "program 46",
    "horn": "program 60",
    "kalimba": "program 108",
    "marimba": "program 12",
    "pizzicato": "program 45",
    "strings": "program 48",
    "timpani": "program 47",
    "tremolo": "program 44",
    "trumpet": "program 56",
    "vibraphone": "program 11",
    "woodblock": "program 115",
}


def perform(score, wave):
    """Renders a score file in stereo, up to where its last note has died away."""
    if not SOUNDFONT.is_file():  # The synthesiser would render silence and report success.
        raise RenderError(f"there is no soundfont at {SOUNDFONT}; set QUILLABY_SOUNDFONT")
    midi, raw = wave.with_suffix(".mid"), wave.with_suffix(".raw.wav")
    complaints = run("abc2midi", score, "-o", midi)
    if "Error" in complaints or "Warning" in complaints:
        raise RenderError(f"{score.read_text()}\n{complaints}")
    settings = ("-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-C", 0, "-g", 0.4)
    run("fluidsynth", "-ni", *settings, "-r", RATE, "-O", "s32", "-F", raw, SOUNDFONT, midi)
    sox(raw, wave, "norm", -6, *TRIM_TAIL)


def play_phrase(instrument, notes_a_minute, notes, wave):
    """Renders a few notes on one instrument."""
    if instrument not in INSTRUMENTS:
        raise RenderError(f"there is no instrument called {instrument}")
    score = wave.with_suffix(".abc")
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={notes_a_minute}\nK:C\n%%MIDI {INSTRUMENTS[instrument]}\n"
    score.write_text(f"{header}{notes} z{int(notes_a_minute) // 30}\n")
    perform(score, wave)
