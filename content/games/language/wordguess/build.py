"""Gives data/wordguess/lists.json: for each language with lists of its own, the answers that the game draws
from, the words that it takes as guesses and the keys that the language's keyboard needs beyond its alphabet.

The words come from the Debian word lists of each language, filtered to words of four letters that are
written in lower case (no names, no abbreviations) and typed with the language's alphabet, and in Swedish
also with É, which gets a key of its own. Of those the game takes
the most common ones, counted by how many other words of the language begin with them, base forms before
inflected ones. deny-<lang>.txt takes words out; answers-<lang>.txt holds the answers, each reviewed as a
word that a child may see, and each one a word of the language's source.
"""
import bisect
import json
import re
import tomllib
from dataclasses import dataclass
from pathlib import Path

from content import LANGUAGES, ContentError

LETTERS = 4
MASCOT = "KUVO"  # A child may well type the name of the one who asks.
# The lists that the editions without lists of their own play with.
SHARED = "et"


@dataclass(frozen=True)
class Source:
    package: str
    words: str  # The candidates.
    encoding: str
    extra_letters: str  # Beyond the alphabet's.
    forms: str = ""  # The words to count their kin in, when not the candidates.
    forms_encoding: str = "utf-8"
    is_hunspell: bool = False  # A dictionary of stems with their affix flags.
    answer_count: int = 0
    word_count: int = 0


SOURCES = {
    "et": Source("myspell-et", "/usr/share/hunspell/et_EE.dic", "iso-8859-15", "", is_hunspell=True,
                 answer_count=324, word_count=1220),
    "sv": Source("wswedish", "/usr/share/dict/swedish", "latin-1", "É", answer_count=259, word_count=788),
    "da": Source("wdanish", "/usr/share/dict/danish", "utf-8", "", answer_count=160, word_count=1511),
    "pl": Source("hunspell-pl", "/usr/share/hunspell/pl_PL.dic", "iso-8859-2", "",
                 forms="/usr/share/dict/polish", is_hunspell=True, answer_count=74, word_count=621),
    "en": Source("wbritish-small", "/usr/share/dict/british-english-small", "utf-8", "", answer_count=98,
                 word_count=1758),
}
FORMS_PACKAGES = {"pl": "wpolish"}
ROMAN_NUMERAL = re.compile(r"m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")


def read_words(path, encoding, is_hunspell, package):
    file = Path(path)
    if not file.exists():
        raise ContentError(f"{file}: missing; install the Debian package {package} (tools/setup)")
    lines = file.read_text(encoding=encoding).splitlines()
    if is_hunspell:
        lines = [line.split("/")[0] for line in lines[1:]]
    return [line.strip() for line in lines]


def kin_counter(forms):
    ordered = sorted(set(forms))

    def count(word):
        first = bisect.bisect_left(ordered, word)
        last = bisect.bisect_left(ordered, word + "\U0010ffff")
        return last - first - (first < len(ordered) and ordered[first] == word)

    return count


def is_inflected(word, words):
    """An English plural or past form of a shorter word of the list."""
    return (word.endswith("s") and word[:-1] in words) or (
        word.endswith(("ed", "es")) and (word[:-2] in words or word[:-1] in words))


def candidates(language, source, alphabet):
    """The language's words that its keys type, most common first, in upper case."""
    letters = set(alphabet) | set(source.extra_letters)
    words = read_words(source.words, source.encoding, source.is_hunspell, source.package)
    forms = (read_words(source.forms, source.forms_encoding, False, FORMS_PACKAGES[language])
             if source.forms else words)
    if source.forms:
        in_forms = set(forms)
        words = [word for word in words if word in in_forms]
    fours = {word for word in words
             if len(word) == LETTERS and word == word.lower() and set(word.upper()) <= letters}
    if language == "en":
        fours = {word for word in fours if not ROMAN_NUMERAL.fullmatch(word)}
    kin = kin_counter(forms)
    ranked = sorted(fours, key=lambda word: (language == "en" and is_inflected(word, fours), -kin(word), word))
    return [word.upper() for word in ranked]


def read_list(file):
    """One word or more a line; `#` begins a comment."""
    if not file.exists():
        raise ContentError(f"{file}: missing")
    return [word for line in file.read_text(encoding="utf-8").splitlines() for word in line.split("#")[0].split()]


def make_lists(folder, language, source, alphabet):
    """The answers and the guesses of one language, checked."""
    answers_file, deny_file = folder / f"answers-{language}.txt", folder / f"deny-{language}.txt"
    answers, denied = read_list(answers_file), set(read_list(deny_file))
    ranked = [word for word in candidates(language, source, alphabet) if word not in denied]
    known = set(ranked)
    faults = [f"'{word}' is not a word of {source.package}, or is denied" for word in answers if word not in known]
    faults += [f"'{word}' comes twice" for word in set(answers) if answers.count(word) > 1]
    if len(answers) != source.answer_count:
        faults.append(f"{len(answers)} answers, where the game has {source.answer_count}")
    if faults:
        raise ContentError(f"{answers_file}: " + "; ".join(faults))
    words = [MASCOT, *answers] if set(MASCOT) <= set(alphabet) else answers[:]
    taken = set(words)
    words += [word for word in ranked if word not in taken][: source.word_count - len(words)]
    if len(words) != source.word_count:
        raise ContentError(f"{source.words}: only {len(words)} words for '{language}'")
    return answers, words


def build(module):
    alphabet_file = module.project.modules["alphabets"].path / "alphabets.toml"
    alphabets = tomllib.loads(alphabet_file.read_text(encoding="utf-8"))
    files = [module.path / name for name in sorted(p.name for p in module.path.glob("*-*.txt"))]
    sources = [repr((s.words, Path(s.words).stat().st_mtime_ns)) for s in SOURCES.values()
               if Path(s.words).exists()]

    def produce(folder):
        lists = {}
        for language, source in SOURCES.items():
            alphabet = alphabets[language]["letters"].split()
            answers, words = make_lists(module.path, language, source, alphabet)
            used = sorted({letter for word in words for letter in word})
            lists[language] = {"answers": answers, "words": words,
                               "extraKeys": [letter for letter in used if letter not in alphabet]}
        (folder / "lists.json").write_text(json.dumps(lists, ensure_ascii=False), encoding="utf-8")

    lists = json.loads((module.cached([alphabet_file, *files, *sources], produce) / "lists.json").read_text(encoding="utf-8"))
    check_tiles(module, alphabets, lists)
    module.add_data("lists.json", lists)


def check_tiles(module, alphabets, lists):
    """The game is offered in each language with lists of its own, and in those whose keys type the shared."""
    shared = {letter for word in lists[SHARED]["words"] for letter in word}
    can_play = {language for language in LANGUAGES
                if language in lists or shared <= set(alphabets[language]["letters"].split())}
    if set(module.languages) != can_play:
        raise ContentError(f"{module.path}/module.json: the game can be played in {sorted(can_play)}")
