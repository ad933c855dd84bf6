"""Gives the lines that answer a chest's questions: `chests.number.<n>`, said after a right count, and
`chests.sum.<a>.<b>`, said after a right sum of two groups of pictures.

The voices read digits well in every language, so a line holds the digits and the language's words
around them.
"""

from content import ContentError

HIGHEST_COUNT = 9
LARGEST_GROUP = 6  # Two rows of three pictures.

SUMS = {
    "en": "{a} and {b} make {c}!",
    "en-IN": "{a} and {b} make {c}!",
    "et": "{a} ja {b} on kokku {c}!",
    "sv": "{a} och {b} blir {c}!",
    "da": "{a} og {b} bliver {c}!",
    "lv": "{a} un {b} kopā ir {c}!",
    "lt": "{a} ir {b} kartu yra {c}!",
    "pl": "{a} i {b} to razem {c}!",
    "uk": "{a} і {b} разом — це {c}!",
    "hi": "{a} और {b} मिलकर {c}!",
    "mr": "{a} आणि {b} मिळून {c}!",
    "pa": "{a} ਅਤੇ {b} ਮਿਲ ਕੇ {c}!",
    "ta": "{a} உடன் {b} சேர்ந்தால் {c}!",
    "gu": "{a} અને {b} મળીને {c}!",
    "kn": "{a} ಮತ್ತು {b} ಸೇರಿ {c}!",
}


def build(module):
    for language in module.languages:
        if language not in SUMS:
            raise ContentError(f"{module.path / 'build.py'}: no way to say a sum in '{language}'")
        for n in range(1, HIGHEST_COUNT + 1):
            module.add_speech(language, f"chests.number.{n}", f"{n}!")
        for a in range(1, LARGEST_GROUP + 1):
            for b in range(1, LARGEST_GROUP + 1):
                module.add_speech(language, f"chests.sum.{a}.{b}", SUMS[language].format(a=a, b=b, c=a + b))
