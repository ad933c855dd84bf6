"""Writes what can be traced: data/tracing/<lang>-letters.txt, <lang>-more.txt, <lang>-numbers.txt and pictures.txt.

The letters are the capitals of an alphabet or the vowels of an Indian script; `more` is the small letters of the
one and the consonants of the other.

A line is one figure, in tab-separated fields: its group, its name, its speech key, its picture (if any),
and then one field of `x y x y ...` for each stroke, with y growing upwards.
"""
import json
import math
import runpy
import tomllib

from content import LANGUAGES, ContentError

LARGEST_GROUP = 5
INDIAN_SCRIPTS = {
    "hi": "devanagari", "mr": "devanagari", "pa": "gurmukhi", "gu": "gujarati", "ta": "tamil", "kn": "kannada",
}  # fmt: skip
# Where a group of consonants begins, as the schools' charts have them: by the row of the mouth they are said in
# (the muharni's rows of five, whose first row ends in ਸ ਹ, and Kannada's rows of five before its nine others),
# or Tamil's eighteen in three rows of six. Only the scripts named here have their consonants traced yet.
CONSONANT_ROWS = {
    "devanagari": "क च ट त प य श क्ष",
    "gujarati": "ક ચ ટ ત પ ય શ ક્ષ",
    "gurmukhi": "ਸ ਕ ਚ ਟ ਤ ਪ ਯ",
    "tamil": "க த ல",
    "kannada": "ಕ ಚ ಟ ತ ಪ ಯ ಶ",
}  # fmt: skip
TENS = range(10, 21)
DIGIT_GAP = 10  # between the digits of a number, in stroke units


def load_figures(module):
    return runpy.run_path(str(module.path / "strokes.py"))["load"]()


def in_groups(names):
    """As few groups as will do, and as even as they can be."""
    count = math.ceil(len(names) / LARGEST_GROUP)
    starts = [math.ceil(i * len(names) / count) for i in range(count + 1)]
    return [names[start:end] for start, end in zip(starts, starts[1:])]


def figure_line(group, name, speech, picture, strokes):
    paths = (" ".join(f"{point.real:.1f} {-point.imag:.1f}" for point in stroke) for stroke in strokes)
    return "\t".join([group, name, speech, picture, *paths]) + "\n"


def in_rows(names, starts):
    """Groups that begin at each of `starts`."""
    groups = []
    for name in names:
        if not groups or name in starts:
            groups.append([])
        groups[-1].append(name)
    return groups


def add_set(module, language, kind, speech_keys, figures, groups=None):
    if missing := [name for name in speech_keys if name not in figures]:
        raise ContentError(f"{module.path}/strokes: nothing to trace for {' '.join(missing)} in '{language}'")
    groups = groups or in_groups(list(speech_keys))
    lines = (
        figure_line(f"group{number}", name, speech_keys[name], "", figures[name])
        for number, group in enumerate(groups, 1)
        for name in group
    )
    module.add_data(f"{language}-{kind}.txt", "".join(lines))
    add_group_titles(module, language, kind, groups)


def add_group_titles(module, language, kind, groups):
    """The Hindi edition's one menu language names the groups of several scripts, so there they are numbered."""
    stem = f"tracing.{kind}"
    tile = next(tile for tile in module.read_json("tiles.json")["tiles"] if tile["text"] == stem)
    title = module.project.texts[language][f"{stem}.title"].text
    for index, key in enumerate(tile["groups"].values()):
        is_named = index < len(groups) and language not in INDIAN_SCRIPTS
        span = f"{groups[index][0]}–{groups[index][-1]}" if is_named else index + 1
        module.add_text(language, key, f"{title} {span}")


def more_to_trace(language, alphabet, letters_traced):
    """The small letters of an alphabet, named as the capitals are, or the consonants of an Indian script.

    A sign that the first tile traces with the vowels, as Tamil's ஃ, is not a consonant."""
    letters = alphabet["letters"].split()
    if language not in INDIAN_SCRIPTS:
        return {letter.lower(): f"letter.{letter}" for letter in letters}, None
    if INDIAN_SCRIPTS[language] not in CONSONANT_ROWS:
        return {}, None
    consonants = [letter for letter in letters if letter not in alphabet["vowels"].split() + list(letters_traced)]
    groups = in_rows(consonants, CONSONANT_ROWS[INDIAN_SCRIPTS[language]].split())
    return {consonant: f"letter.{consonant}" for consonant in consonants}, groups


def numbers_to_trace(alphabet, figures):
    """The digits, and the numbers on to twenty written with them, the tens digit first."""
    digits = alphabet.get("digits", "0123456789")
    numbers = {digit: f"number.{value}" for value, digit in enumerate(digits)}
    for number in TENS:
        written = "".join(digits[int(digit)] for digit in str(number))
        tens, ones = (figures[digit] for digit in written)
        shift = max(p.real for stroke in tens for p in stroke) + DIGIT_GAP - min(p.real for s in ones for p in s)
        figures[written] = tens + [[point + shift for point in stroke] for stroke in ones]
        numbers[written] = f"number.{number}"
    groups = [list(digits[:5]), list(digits[5:]), list(numbers)[len(digits) :]]
    return numbers, groups


def letters_to_trace(module, language, alphabet, scripts):
    """The whole alphabet, or the vowels of an Indian script."""
    letters = alphabet["letters"].split()
    if language not in INDIAN_SCRIPTS:
        return {letter: f"letter.{letter}" for letter in letters}
    vowels = [name for name in scripts[INDIAN_SCRIPTS[language]] if not name.isdigit()]
    # Gurmukhi's alphabet lists only the three bearers that its vowels are written on.
    for vowel in vowels:
        if vowel not in letters:
            module.add_speech(language, f"letter.{vowel}", vowel)
    return {vowel: f"letter.{vowel}" for vowel in vowels}


def tile_picture(strokes):
    """A letter whose first stroke has been traced."""
    points = [point for stroke in strokes for point in stroke]
    left, right = min(p.real for p in points), max(p.real for p in points)
    top, bottom = min(p.imag for p in points), max(p.imag for p in points)
    scale = 112 / max(right - left, bottom - top)
    strokes = [[(p - complex(left + right, top + bottom) / 2) * scale for p in stroke] for stroke in strokes]

    def pen(drawn, color):
        path = " ".join("M" + " ".join(f"{p.real:.1f},{p.imag:.1f}" for p in stroke) for stroke in drawn)
        return f'<path d="{path}" stroke="{color}"/>'

    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-72 -82 152 152">'
        '<g fill="none" stroke-width="13" stroke-linecap="round" stroke-linejoin="round">'
        f'{pen(strokes, "#CFCAE6")}{pen(strokes[:1], "#FF7A59")}</g>'
        '<image href="emoji:pencil" x="28" y="-82" width="52" height="52"/></svg>'
    )


def build(module):
    scripts = load_figures(module)
    figures = {name: strokes for script in scripts.values() for name, strokes in script.items()}
    alphabets = tomllib.loads((module.project.modules["alphabets"].path / "alphabets.toml").read_text("utf-8"))
    for language in LANGUAGES:
        alphabet = alphabets[language]
        letters = letters_to_trace(module, language, alphabet, scripts)
        add_set(module, language, "letters", letters, figures)
        more, rows = more_to_trace(language, alphabet, letters)
        if more:
            add_set(module, language, "more", more, figures, rows)
        numbers, groups = numbers_to_trace(alphabet, figures)
        add_set(module, language, "numbers", numbers, figures, groups)
        if language in INDIAN_SCRIPTS:
            module.add_picture(f"tile-letters-{language}", tile_picture(figures[next(iter(letters))]))
        if more:
            module.add_picture(f"tile-more-{language}", tile_picture(figures[next(iter(more))]))


def finish(module):
    words = json.loads((module.project.output.root / "data/words/words.json").read_text("utf-8"))
    pictures = {word["id"]: word["picture"] for word in words}
    outlines = {name.lower(): strokes for name, strokes in load_figures(module)["pictures"].items()}
    lines = (figure_line("", word, f"word.{word}", pictures[word], strokes) for word, strokes in outlines.items())
    module.add_data("pictures.txt", "".join(lines))
