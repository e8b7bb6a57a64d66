"""The voices of the king (Male) and the queen (Female)."""

from .phonetics import WORD, mark_stress, to_phonemes
from .tools import RATE, SOURCES, RenderError, ffmpeg, run, seconds, source_lines, source_table, sox

LANGUAGES = ("English", "Hebrew", "Arabic", "Russian", "Ukrainian")
ESPEAK_LANGUAGES = {"Hebrew": ("he", 138), "Arabic": ("ar", 145), "Ukrainian": ("uk", 115)}  # Code and pace.
ESPEAK_VOICES = {"Male": ("m3", 42), "Female": ("f3", 56)}  # Variant and pitch.
# There is one Russian voice, a man's. Playing it faster shrinks the throat; the pitch then rises the rest of the way.
RUSSIAN_QUEEN = f"asetrate={RATE}*1.16,aresample={RATE},rubberband=tempo=0.86:pitch=1.55:formant=preserved:window=short"
# The English voices read as fast as an adult's audiobook. Stretched by this much, a child of four can follow them.
ENGLISH_STRETCH = 1.15
SHORTEST_WORD_SECONDS = 0.2


def pronunciation(language, line):
    """What the synthesiser is given for a narration line, so that it says what the papyrus shows."""
    shown = source_table(SOURCES.parent / "lang" / f"{language}.txt")[f"NARRATION_{line}"]
    guide = SOURCES / "voices" / f"{language}.txt"
    if language == "English":
        return shown
    if language in ("Russian", "Ukrainian"):
        return mark_stress(shown, " ".join(source_lines(guide)).split())
    spoken = source_table(guide).get(line, "")
    if len(spoken.split()) != len(shown.split()):
        raise RenderError(f"{line} in {guide} does not follow the language file word for word")
    return spoken


def _festival(voice, text, wave, *settings):
    evaluations = [word for setting in (f"(voice_{voice})", *settings) for word in ("-eval", setting)]
    run("text2wave", *evaluations, "-o", wave, text=text)


def _synthesise(language, voice, text, wave):
    if language in ESPEAK_LANGUAGES:
        (code, pace), (variant, pitch) = ESPEAK_LANGUAGES[language], ESPEAK_VOICES[voice]
        manner = ("-v", f"{code}+{variant}", "-p", pitch, "-s", pace, "-a", 70)
        run("espeak-ng", *manner, "-w", wave, to_phonemes(language, text))
    elif language == "Russian" and voice == "Male":
        _festival("msu_ru_nsh_clunits", text, wave)
    elif language == "Russian":
        king = wave.with_suffix(".king.wav")
        _synthesise(language, "Male", text, king)
        ffmpeg("-i", king, "-af", f"volume=0.5,aresample={RATE},{RUSSIAN_QUEEN}", wave)
    elif voice == "Male":
        run("flite", "-voice", "rms", "--setf", f"duration_stretch={ENGLISH_STRETCH}", "-t", text, "-o", wave)
    else:
        rate = f'(set! hts_engine_params (append hts_engine_params \'(("-r" {1 / ENGLISH_STRETCH:.3f}))))'
        _festival("cmu_us_slt_arctic_hts", text, wave, rate)


def say(language, voice, text, wave):
    """Speaks a text into a mono wave, with no more than a breath of silence around it."""
    raw = wave.with_suffix(".raw.wav")
    _synthesise(language, voice, text, raw)
    # On a letter that it does not know, Festival stops short and still reports success.
    if not raw.stat().st_size or seconds(raw) < SHORTEST_WORD_SECONDS * len(WORD.findall(text)):
        raise RenderError(f"the {language} voice did not say all of: {text}")
    trim_one_end = ("silence", 1, 0.005, "-52d", "reverse")
    polish = ("highpass", 70, "compand", "0.003,0.08", "6:-70,-70,-30,-26,0,-14", 0, -20, 0.004)
    sox(raw, "-b", 32, wave, "norm", -6, "rate", RATE, *trim_one_end, *trim_one_end, "pad", 0.08, 0.3, *polish)
