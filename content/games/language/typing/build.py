"""Gives each word to type its `typing.word.<WORD>` line, and data/typing/words.json with the words by language."""
import tomllib

from content import ContentError

# The game has the Estonian words built in, and takes only their lines from here.
BUILT_IN = "et"
SHARES = {"en-IN": "en"}


def build(module):
    table = module.path / "words.toml"
    lists = tomllib.loads(table.read_text(encoding="utf-8"))
    words = {}
    for language in module.languages:
        source = SHARES.get(language, language)
        if source not in lists:
            continue  # A language whose script the game cannot type, which has only the menu's texts.
        words[language] = []
        for entry in lists[source].split():
            word, _, spoken = entry.partition("|")
            if word != word.upper() or word in words[language]:
                raise ContentError(f"{table}: '{word}' in '{source}' is not upper case, or comes twice")
            words[language].append(word)
            line = word.lower() + (f" | {spoken}" if spoken else "")
            module.add_speech(language, f"typing.word.{word}", line, table)
    words.pop(BUILT_IN, None)
    module.add_data("words.json", words)
