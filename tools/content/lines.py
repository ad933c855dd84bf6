"""`key=text` files, and the tables of spoken lines and shown texts that they fill."""
import re
from typing import NamedTuple

from .errors import ContentError
from .languages import LANGUAGES

PRONUNCIATION_MARK = " | "
STRESS_MARK = "\u0301"
KEY = re.compile(r"[^\t/=]+")
PLACEHOLDER = re.compile(r"\{\w*\}")


class Line(NamedTuple):
    text: str
    say: str  # what the synthesiser is given
    module: str
    source: str  # the file to name in an error


def numbered_lines(path):
    """The (number, text) of each line that is neither blank nor a comment."""
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if text.strip() and not text.lstrip().startswith("#"):
            yield number, text.strip()


def read_pairs(path, including=()):
    """Reads a `key=text` file. After `@include en`, a file's own lines override those of en.txt."""
    included, own = {}, {}
    for number, line in numbered_lines(path):
        if line.startswith("@include "):
            other = path.with_name(line.split()[1] + ".txt")
            if not other.exists() or other in (*including, path):
                raise ContentError(f"{path}:{number}: cannot include {other.name}")
            included.update(read_pairs(other, (*including, path)))
            continue
        key, _, text = (part.strip() for part in line.partition("="))
        if not KEY.fullmatch(key) or not text or "\t" in text:
            raise ContentError(f"{path}:{number}: expected key=text")
        if key in own:
            raise ContentError(f"{path}:{number}: '{key}' is given twice")
        own[key] = text
    return included | own


def split_pronunciation(text):
    """Parts "shown | spoken"; without the mark the two are the same, but for stress marks, which are not shown."""
    shown, _, spoken = text.partition(PRONUNCIATION_MARK)
    return shown.strip().replace(STRESS_MARK, ""), spoken.strip() or shown.strip()


class LineTable:
    """Lines by language and key. Keys are global: no two modules may give the same one."""

    def __init__(self):
        self._lines = {language: {} for language in LANGUAGES}

    def __getitem__(self, language):
        return self._lines[language]

    def __contains__(self, key):
        return any(key in lines for lines in self._lines.values())

    def add(self, language, key, line):
        earlier = self._lines[language].setdefault(key, line)
        if earlier is not line:
            raise ContentError(f"{line.source}: '{key}' is already given in {earlier.source}")


def find_gaps(folder, pairs_by_language):
    """Lists the keys that one language of a folder has and another lacks or fills differently."""
    model = {}
    for pairs in pairs_by_language.values():
        model = pairs | model
    for language, pairs in pairs_by_language.items():
        for key, text in model.items():
            if key not in pairs:
                yield f"{folder}/{language}.txt: no line for '{key}'"
            elif set(PLACEHOLDER.findall(pairs[key])) != set(PLACEHOLDER.findall(text)):
                yield f"{folder}/{language}.txt: '{key}' has other placeholders than \"{text}\""
