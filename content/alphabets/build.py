"""Gives the `letter.<letter>` and `number.<n>` lines, and data/alphabets/<lang>.json."""
import tomllib

from content import LANGUAGES, ContentError

WESTERN_DIGITS = "0123456789"
LAST_NUMERAL = 20
LAST_SPOKEN_NUMBER = 100


def build(module):
    table = module.path / "alphabets.toml"
    alphabets = tomllib.loads(table.read_text(encoding="utf-8"))
    for language in LANGUAGES:
        if language not in alphabets:
            raise ContentError(f"{table}: no alphabet for '{language}'")
        add_alphabet(module, language, alphabets[language])


def add_alphabet(module, language, alphabet):
    letters, vowels = alphabet["letters"].split(), alphabet["vowels"].split()
    own_digits = str.maketrans(WESTERN_DIGITS, alphabet.get("digits", WESTERN_DIGITS))
    for letter in letters:
        name = alphabet.get("names", {}).get(letter, letter)
        module.add_speech(language, f"letter.{letter}", f"{letter} | {name}")
    for number in range(LAST_SPOKEN_NUMBER + 1):
        module.add_speech(language, f"number.{number}", str(number))
    module.add_data(
        f"{language}.json",
        {
            "letters": letters,
            "vowels": vowels,
            "consonants": [letter for letter in letters if letter not in vowels],
            "numbers": [str(number).translate(own_digits) for number in range(LAST_NUMERAL + 1)],
        },
    )
