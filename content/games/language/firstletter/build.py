"""Checks each language's picture words, gives the clips of first letters that no alphabet names, writes
data/firstletter/words.json, and draws each language's tile from its first word.

The first letter is found as the game finds it: in the Indian scripts, the first akshara.
"""
import json
import tomllib
from xml.sax.saxutils import escape

from content import LANGUAGES, ContentError

LEAST_WORDS = 20
STRESS_MARK = "\u0301"

INDIAN_FIRST, INDIAN_END = 0x0900, 0x0D80
TAMIL_FIRST, TAMIL_END = 0x0B80, 0x0C00
TAMIL_AYTHAM, GURMUKHI_ADDAK = 0x0B83, 0x0A71
GURMUKHI_SIGNS = (0x0A70, 0x0A75)
ZERO_WIDTH_JOINER = 0x200D
VIRAMA = 0x4D

TILE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <g transform="rotate(-6 52 56)"><rect x="6" y="14" width="88" height="88" rx="16" fill="#D8D5EA"/><rect x="6" y="9" width="88" height="88" rx="16" fill="#fff"/><image href="emoji:{emoji}" x="16" y="17" width="68" height="68"/></g>
  <g transform="rotate(8 95 95)"><rect x="66" y="72" width="56" height="54" rx="12" fill="#D95F42"/><rect x="66" y="66" width="56" height="54" rx="12" fill="#FF7A59"/><text x="94" y="{baseline}" font-family="Andika" font-weight="bold" font-size="{size}" text-anchor="middle" fill="#fff">{letter}</text></g>
</svg>
"""


def is_indian(c):
    return INDIAN_FIRST <= ord(c) < INDIAN_END


def is_sign(c):
    if not is_indian(c) or ord(c) in (TAMIL_AYTHAM, GURMUKHI_ADDAK):
        return False
    o = ord(c) & 0x7F
    return (
        ord(c) in GURMUKHI_SIGNS
        or o <= 0x03
        or o == 0x3C
        or 0x3E <= o <= 0x4C
        or 0x4E <= o <= 0x4F
        or 0x51 <= o <= 0x57
        or 0x62 <= o <= 0x63
    )


def is_consonant(c):
    o = ord(c) & 0x7F
    return is_indian(c) and (0x15 <= o <= 0x39 or 0x58 <= o <= 0x5F or 0x0978 <= ord(c) <= 0x097F)


def first_letter(word):
    if not word:
        return ""
    if not is_indian(word[0]):
        letter = word[0]
        for c in word[1:]:
            if not 0x0300 <= ord(c) < 0x0370:
                break
            letter += c
        return letter.upper()
    letter, at = word[0], 1
    while at < len(word):
        c = word[at]
        if is_sign(c) or ord(c) == ZERO_WIDTH_JOINER:
            letter, at = letter + c, at + 1
            continue
        if not is_indian(c) or ord(c) & 0x7F != VIRAMA:
            break
        letter, at = letter + c, at + 1
        if TAMIL_FIRST <= ord(c) < TAMIL_END:
            break
        if at < len(word) and ord(word[at]) == ZERO_WIDTH_JOINER:
            letter, at = letter + word[at], at + 1
        if at >= len(word) or not is_consonant(word[at]):
            break
        letter, at = letter + word[at], at + 1
    return letter


def read_word_table(path):
    (heading, *lines) = [line for line in path.read_text(encoding="utf-8").splitlines() if line.strip()]
    columns = heading.split(";")
    return {
        row["id"]: row
        for row in (dict(zip(columns, line.split(";"))) for line in lines if not line.startswith("["))
    }


def build(module):
    content = module.project.root / "content"
    table = read_word_table(content / "words/words.csv")
    alphabets = tomllib.loads((content / "alphabets/alphabets.toml").read_text(encoding="utf-8"))
    source = module.path / "words.toml"
    lists = tomllib.loads(source.read_text(encoding="utf-8"))
    chosen = {}
    for language in LANGUAGES:
        ids = lists.get(language, "").split()
        unknown = [x for x in ids if x not in table]
        if unknown:
            raise ContentError(f"{source}: '{language}' names {unknown}, which the word table lacks")
        column = "en" if language == "en-IN" else language
        letters = [first_letter(table[x][column].replace(STRESS_MARK, "")) for x in ids]
        if len(set(letters)) < LEAST_WORDS:
            raise ContentError(f"{source}: '{language}' has {len(set(letters))} first letters, not {LEAST_WORDS}")
        named = alphabets[language]["letters"].split()
        for letter in sorted({x for x in letters if x not in named}):
            module.add_speech(language, f"firstletter.{letter}", letter, source)
        chosen[language] = [{"id": x, "picture": f"emoji/{table[x]['picture']}"} for x in ids]
        add_tile(module, language, table[ids[0]]["picture"], letters[0])
    module.add_data("words.json", json.dumps(chosen, ensure_ascii=False))


def add_tile(module, language, emoji, letter):
    wide = is_indian(letter[0])
    picture = TILE.format(emoji=emoji, letter=escape(letter), size=34 if wide else 40, baseline=104 if wide else 107)
    module.add_picture("tile" if language == "en" else f"tile-{language}", picture)
