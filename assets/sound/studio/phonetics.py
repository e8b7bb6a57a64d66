"""Spells Hebrew, Arabic and Ukrainian in eSpeak's phonemes, since it misreads their ordinary writing."""

import re

from .tools import RenderError

STRESS_MARK = "+"
WORD = re.compile(r"[\w'’+]+")
CYRILLIC_VOWEL = re.compile("[аеиоуыэюяёіїє]")


def _sounds(pairs):
    """A table from "letters:phoneme" pairs; a letter alone is its own phoneme."""
    return {pair.partition(":")[0]: pair.partition(":")[2] or pair for pair in pairs.split()}


HEBREW = _sounds("""sh:S kh:X ts y:j r:Q" ':? +:' a e i o u b d f g h k l m n p s t v z""")
ARABIC = _sounds(
    "aa:a: ii:i: uu:u: a i u th:T dh:D sh:S kh:X gh:Q j:dZ S:s[ D:dH T:t[ Z:D 3:A ':? y:j r:R +:' "
    "H b d f h k l m n q s t w z"
)
UKRAINIAN = _sounds(
    "ль:l^ нь:n^ дж:dZ а:A е:E и:I і:i о:o у:u б:b в:v ў:w г:Q ґ:g д:d ж:Z з:z й:j к:k л:l м:m н:n п:p р:R с:s т:t "
    "ф:f х:x ц:ts ч:tS ш:S щ:StS ь:; +:'"
)


def _spell(word, sounds):
    """Replaces the letters of a word by their phonemes, longer spellings first."""
    spellings = "|".join(map(re.escape, sorted(sounds, key=len, reverse=True)))
    letters = re.findall(spellings, word)
    if "".join(letters) != word:
        raise RenderError(f"cannot pronounce {word}")
    return "".join(sounds[letter] for letter in letters)


def _stress_at(word, index):
    return word[:index] + STRESS_MARK + word[index:]


def _hebrew(word):
    if STRESS_MARK not in word and len(word) > 2:
        word = _stress_at(word, max(map(word.rfind, "aeiou")))
    return _spell(word, HEBREW)


def _arabic(word):
    """Stresses an overlong last syllable, else a long last but one, else the one before that."""
    syllables = list(re.finditer("(aa|ii|uu|[aiu])([^aiu]*)", word))
    weights = [len(syllable[1]) + len(re.sub("[tdskg]h", "C", syllable[2])) for syllable in syllables]
    if weights[-1] > 2 or len(syllables) == 1:
        stressed = -1
    elif weights[-2] > 2 or len(syllables) == 2:
        stressed = -2
    else:
        stressed = -3
    return _spell(_stress_at(word, syllables[stressed].start()), ARABIC)


def _ukrainian(word):
    if STRESS_MARK not in word and len(word) > 2:
        word = _stress_at(word, CYRILLIC_VOWEL.search(word).start())
    word = word.replace("ться", "цця")
    for letter, vowel in zip("яюєї", "ауеі"):
        word = re.sub(rf"(?<=[дзлнрстц])(\+?){letter}", rf"ь\1{vowel}", word)
        word = re.sub(rf"(\+?){letter}", rf"й\1{vowel}", word)
    word = re.sub(r"(?<=[дзлнстц])(?=\+?і)", "ь", word)
    word = re.sub(r"(?<=[аеиіоу])в(?![аеиіоу+’])", "ў", word)
    return _spell(word.replace("’", ""), UKRAINIAN)


def to_phonemes(language, text):
    """A text as eSpeak input. Punctuation stays outside the brackets, where it shapes the melody."""
    spell = {"Hebrew": _hebrew, "Arabic": _arabic, "Ukrainian": _ukrainian}[language]
    return WORD.sub(lambda word: f"[[{spell(word[0])}]]", text.replace("-", " ")).replace("]] [[", " ")


def mark_stress(text, stressed_words):
    """A Cyrillic text in lower case, each word of several syllables replaced by its form in `stressed_words`."""
    known = {word.replace(STRESS_MARK, ""): word for word in stressed_words}

    def marked(match):
        word = match[0]
        if word not in known and "ё" not in word and len(CYRILLIC_VOWEL.findall(word)) > 1:
            raise RenderError(f"the stress of {word} is not listed in voices/")
        return known.get(word, word)

    return WORD.sub(marked, text.lower())
